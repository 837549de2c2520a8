/*
 * Works out the cost of a basket and its order lines in one pass, so that the two cannot drift
 * apart. Each chosen item goes through the local function order(), which adds a line, its amount
 * and its discount to the quote. The discount is gathered over all the lines and comes off the
 * total once, at the end.
 */
#include "ordering/order/Quote.h"

#include "frame/core/I18n.h"

namespace velk {
namespace {

constexpr int medalsInAnOffer = 2500;

constexpr auto serenityId = "62085732-6be4-4bef-a501-397209e1ee1e";
constexpr auto engravingId = "5e6eff69-d54f-4a8f-9320-5ec3bd065a79";
constexpr auto extraMedalId = "1e25e7d8-4b0e-4c16-bb37-36aca3274e07";

struct OfferItem {
    Offer offer;
    const char* id;
    ItemPrice PriceList::*price;
    const char* key; ///< Of the label, whose forms follow the count.
};

constexpr OfferItem offers[]{
    {Offer::Standard, "fa941419-a8e8-4939-b2bd-4555fdc4ac8b", &PriceList::standard, "SummaryStandard"},
    {Offer::Custom, "584085a6-c3c0-4569-a96a-f691072646c4", &PriceList::custom, "SummaryCustom"},
    {Offer::Creation, "64bf0b54-14a5-4ab5-be9b-004f07b7383b", &PriceList::creation, "SummaryCreation"},
};

} // namespace

Quote quoteFor(const Basket& basket, const PriceList& prices)
{
    Quote quote;
    const auto order = [&quote](const char* id, const ItemPrice& price, int quantity) {
        const double amount = double(price.priceHT) * quantity;
        quote.items.append({id, float(quantity)});
        // The percentage applies to the whole line and the fixed promotion to each piece. Four
        // pieces at 2.00 with 10 percent and 0.50 off make an amount of 8.00 and a discount of
        // 0.80 + 2.00 = 2.80.
        quote.discount += amount * price.promoPct / 100 + double(price.promoHT) * quantity;
        quote.Total += amount;
        return amount;
    };
    const int participants = std::max(basket.participants, 0);
    // With 2600 participants 100 medals are extra; up to 2500 there are none.
    const int extra = std::max(participants - medalsInAnOffer, 0);

    quote.labelMedal = translation("SummaryNoOffer");
    if (const auto item = std::ranges::find(offers, basket.offer, &OfferItem::offer);
        item != std::end(offers)) {
        // The number shown stops at the size of the offer, while the form of the label still
        // follows the real number of participants.
        const QString count = extra > 0 ? "2 500" : QString::number(participants);
        quote.labelMedal = [key = item->key, participants, count] {
            return translate(key, participants, count);
        };
        // An offer is ordered once, however many participants there are.
        quote.medals = order(item->id, prices.*item->price, 1);
    }
    if (basket.serenity)
        quote.serenity = order(serenityId, prices.serenity, 1);
    // Engraving is counted for every participant, including those beyond the 2500 of the offer.
    if (basket.engraving)
        quote.engraving = order(engravingId, prices.engraving, participants);
    if (extra > 0)
        quote.extraMedals = order(extraMedalId, prices.extraMedal, extra);
    quote.labelMedalSuppl = [extra] { return translate("SummaryExtra", extra); };
    // A negative sum of promotions is ignored here, so it cannot raise the total.
    quote.Total -= std::max(quote.discount, 0.0);
    return quote;
}

} // namespace velk
