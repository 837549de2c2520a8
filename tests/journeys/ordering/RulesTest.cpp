/*
 * Checks the pricing of an order and the sentences of the recap directly, without starting the
 * app. Most checks are tables of inputs and expected results walked by one loop. The wording
 * depends on the locale, which is shared state, so the tests that compare sentences or amounts set
 * it first.
 */
#include "frame/core/I18n.h"
#include "ordering/order/Quote.h"
#include "ordering/recap/RecapHelper.h"
#include "support/Support.h"

namespace velk::test {
namespace {

TEST(Quote, PricesWhatItOrders)
{
    // The cases below show how the prices combine. An engraved creation costs 990 + 150 = 1140.
    // Medals beyond 2500 are extra at 0.1 each, so 2501 standard medals cost 190 + 0.1 = 190,10.
    // Without an offer, 2600 participants with the promotion cost 2600 x (0.25 - 0.05) + 100 x 0.1
    // = 530. The promotion takes 10 % off the custom offer, 390 - 39 = 351, and a count of -4 is
    // treated as 0.
    const PriceList prices{{190}, {390, 10}, {990}, {150}, {0.25f, 0, 0.05f}, {0.1f}};
    const struct {
        Basket basket;
        const char* medals;
        const char* extra;
        const char* total;
        QList<float> quantities;
    } cases[]{
        {{Offer::Standard, false, false, 1},
         "1 Médaille standard",
         "0 Médailles supplémentaires",
         "190,00 €",
         {1}},
        {{Offer::Creation, true, false, 2500},
         "2500 Médailles Création",
         "0 Médailles supplémentaires",
         "1140,00 €",
         {1, 1}},
        {{Offer::Standard, false, false, 2501},
         "2 500 Médailles standards",
         "1 Médaille supplémentaire",
         "190,10 €",
         {1, 1}},
        {{Offer::None, false, true, 2600},
         "Aucune offre choisie",
         "100 Médailles supplémentaires",
         "530,00 €",
         {2600, 100}},
        {{Offer::Custom, false, true, -4},
         "0 Médaille customisée",
         "0 Médailles supplémentaires",
         "351,00 €",
         {1, 0}},
    };
    I18n::SetLocale("fr-FR");
    for (const auto& [basket, medals, extra, total, quantities] : cases) {
        const Quote quote = quoteFor(basket, prices);
        EXPECT_EQ(quote.labelMedal(), medals);
        EXPECT_EQ(quote.labelMedalSuppl(), extra);
        EXPECT_EQ(amount(quote.Total), total);
        // Compares the quantities in order and also their number, so a missing or additional item
        // fails too.
        EXPECT_TRUE(std::ranges::equal(quote.items, quantities, {}, &ItemWithCount::quantity)) << medals;
    }
    // A quote made before a change of language is worded in the new one.
    const Quote quote = quoteFor({Offer::Custom, false, false, 2501}, prices);
    I18n::SetLocale("en-US");
    EXPECT_EQ(quote.labelMedal() + ", " + quote.labelMedalSuppl(), "2 500 custom medals, 1 extra medal");
    // Two decimals are the default, and the second argument changes that: 0 gives a whole amount.
    EXPECT_EQ(amount(1140.5) + ", " + amount(390, 0), "€1140.50, €390");
}

// A range runs from its lower to its upper place, and an upper bound of 0 leaves it open. {1,1},
// {2,3}, {4,0} covers everyone, and so does {3,0}, {1,5}, since order and overlap do not matter.
// {3,0}, {1,1} misses 2nd place, {1,3} leaves out 4th place and beyond, and an empty list covers
// nobody.
TEST(RecapRules, EveryoneHasAMedalWhenNoPlaceIsLeftOut)
{
    using Ranges = QList<std::pair<float, float>>;
    const std::pair<Ranges, bool> cases[]{
        {{{0, 0}}, true},          {{{1, 1}, {2, 3}, {4, 0}}, true}, {{{3, 0}, {1, 5}}, true}, {{}, false},
        {{{4, 0}, {2, 3}}, false}, {{{3, 0}, {1, 1}}, false},        {{{1, 3}}, false},
    };
    for (const auto& [ranges, expected] : cases) {
        QList<VelkTrialTrophy> medals;
        for (const auto& [lower, upper] : ranges)
            medals.append({.lower_bound = lower, .upper_bound = upper});
        EXPECT_EQ(RecapHelper::IsThereTrophyForEveryone(medals), expected) << testing::PrintToString(ranges);
    }
}

TEST(RecapRules, WordsItsSentences)
{
    using namespace RecapHelper;
    I18n::SetLocale("fr-FR");
    VelkTrialsData trial{.send_mail_1 = true, .send_mail_2 = true, .send_mail_3 = true};
    EXPECT_TRUE(GetEmailInvitationsConfigText(trial).endsWith("Velkcup partiront à J-7, J-3 et J-1."));
    trial.private_event = true;
    // A private event has no mail at J-7, even though its first flag is still set.
    EXPECT_EQ(GetEmailInvitationsConfigText(trial), "Les mails d'invitation partiront à J-3 et J-1.");
    EXPECT_EQ(GetOrganizerRightsText({}), "dont les droits sont :");
    EXPECT_EQ(GetOrganizerRightsText({.add_users_permitted = true, .add_pro_users_permitted = true}),
              "dont les droits sont : ajout d'organisateurs et accès aux participants.");
    EXPECT_EQ(GetRankText(1, 3), "Cette médaille sera attribuée entre la 1ère place et la 3ème place");
    // An upper bound of 0 means no last place, and equal bounds, as in (2, 2) below, name a single
    // place.
    EXPECT_EQ(GetRankText(4, 0), "Cette médaille sera attribuée à partir de la 4ème place");
    I18n::SetLocale("en-US");
    EXPECT_EQ(GetRankText(1, 3), "This medal will be awarded from 1st place to 3rd place");
    EXPECT_EQ(GetRankText(2, 2), "This medal will be awarded for 2nd place");
}

// Blanks around a part are trimmed, and a comma appears only between groups that have something to
// show, so an empty trial gives an empty text rather than stray commas.
TEST(RecapRules, AnAddressShowsOnlyItsFilledParts)
{
    const struct {
        VelkTrialsData trial;
        const char* shown;
    } cases[]{
        {{.address_number = "3b",
          .address_street = "quai Ernest",
          .address_zip_code = "44000",
          .city = "Nantes",
          .country = "France"},
         "3b quai Ernest, 44000 Nantes, France"},
        {{.city = "Aix-les-Bains", .country = "France"}, "Aix-les-Bains, France"},
        {{.address_street = " quai Ernest ", .address_zip_code = "44000"}, "quai Ernest, 44000"},
        {{}, ""},
    };
    for (const auto& [trial, shown] : cases)
        EXPECT_EQ(RecapHelper::GetAddress(trial), shown);
}

} // namespace
} // namespace velk::test
