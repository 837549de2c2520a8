/*
 * Checks how a result's texts land on a trophy's named elements, and which of those elements end
 * up shown. The engraving tests build a small trophy through engraved(), which returns only the
 * texts still visible, so a hidden element appears as a missing entry. The last test checks the
 * place line by itself, from rank, text and mode.
 */
#include "trophy/stage/Engraving.h"

#include "frame/core/I18n.h"
#include "support/Support.h"
#include "trophy/viewer/PlaceTexts.h"

namespace velk {
namespace {

/// The shown texts of a model with these elements, of which "resultat_place" starts hidden.
QStringList engraved(const QStringList& names, const VelkEvent& result, Elements elements = Elements::All)
{
    world::Node trophy;
    trophy.setShown(false);
    for (const QString& name : names) {
        world::Node& element = trophy.add(std::make_unique<world::Node>(name));
        // The same text on every element reveals which ones engrave() left alone, as with "motto"
        // in the first test.
        element.setText({.value = "as made"});
        element.setShown(name != "resultat_place");
    }
    engrave(trophy, engravingTexts(result, "3ème", viewerDates({2019, 8, 2}, QLocale("fr-FR"))), elements);
    QStringList texts;
    for (const auto& element : trophy.childNodes()) {
        if (element->isShown())
            texts << element->text()->value;
    }
    return texts;
}

TEST(Engraving, FillsTheElementsThatItKnows)
{
    VelkEvent result;
    result.epreuve = "10 km";
    result.teammateGender = "Mme";
    result.teammateFirstname = "Zoé";
    result.teammateLastname = "Roy";
    EXPECT_EQ(engraved({"epreuve_sousepreuve", "equipier_genre_nom_prenom", "date", "date_courte", "motto"},
                       result),
              QStringList({"10 km", "Mme Roy Zoé", "2 août 2019", "02/08/2019", "as made"}));
}

TEST(Engraving, ATeamTakesTheCombinedLineWhereItIsFound)
{
    // Without a team, rank and result keep their own elements and "equipe" disappears. With one,
    // "resultat_place" takes over both as "42 min / 3ème", but only if hidden elements may be
    // used: under ShownOnly it stays hidden and the two remain apart.
    const QStringList model{"classement", "resultat", "resultat_place", "equipe"};
    VelkEvent result;
    result.resultTxt = "42 min";
    EXPECT_EQ(engraved(model, result), QStringList({"3ème", "42 min"}));
    result.teamName = "Les Aigles";
    EXPECT_EQ(engraved(model, result), QStringList({"42 min / 3ème", "Les Aigles"}));
    EXPECT_EQ(engraved(model, result, Elements::ShownOnly), QStringList({"3ème", "42 min", "Les Aigles"}));
}

TEST(PlaceTexts, FollowRankResultAndMode)
{
    const struct {
        int rank;
        const char *text, *mode, *line;
    } cases[] = {{0, "Member", "", "Member"},
                 {-1, "", "", ""},
                 {3, "3", "Rank", "3ème place"},
                 {3, "", "Time", "3ème place"},
                 {1, "9.58", "Time", "1er / 9.58"}};
    // The expected lines are French, so the locale must be set before placeLine() runs.
    I18n::SetLocale("fr-FR");
    for (const auto& [rank, text, mode, line] : cases) {
        VelkEvent result;
        result.resultNumber = rank;
        result.resultTxt = text;
        result.resultAssignementMode = mode;
        EXPECT_EQ(placeLine(result), line);
    }
}

} // namespace
} // namespace velk
