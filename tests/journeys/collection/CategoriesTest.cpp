/*
 * Creates, fills, filters by, renames and deletes trophy categories, from the list's filter and
 * from the categories screen. Most tests compare the tiles on show with what the server holds,
 * read back through onServer. Anything added with addOnServer has to be there before the app signs
 * in. Refusals must leave things as they were, and a retry must not repeat a step that already
 * went through.
 */
#include "journeys/collection/CollectionJourney.h"

#include "collection/categories/VelkUICategoriesFiltre.h"

namespace velk::test {
namespace {

struct Categories : CollectionJourney {
    // Numbers from 3 because the participant already has two categories: "Lac" and "Neige" become
    // 3 and 4.
    void addOnServer(const QStringList& names)
    {
        for (int order = 3; const QString& name : names) {
            server.data(
                demo::participant.email, "POST", "/users/me/categories",
                QJsonObject{{"type", "Custom"}, {"name", name}, {"color", "Bleu"}, {"order", order++}});
        }
    }
    // Gives entries such as "2 Lac". They are sorted as text, which follows the places only up to
    // 9, since "10" would come before "2".
    QStringList onServer()
    {
        QStringList places;
        for (const QJsonValue category :
             server.data(demo::participant.email, "GET", "/users/me/categories").toArray())
            places << QString("%1 %2").arg(category["order"].toInt()).arg(category["name"].toString());
        places.sort();
        return places;
    }
    int dimming() { return item("CanvasDeleteTuto/PanelOpacite")->property("color").value<QColor>().alpha(); }
};

TEST_F(Categories, ARefusedListEndsTheWait)
{
    // Planted before the sign-in and kept, so that no reading of the list gets through.
    server.fault("GET", "/users/me/categories", "refuse", Standin::always);
    launchSignedIn(demo::participant.email);
    wait("TrophyList");
    tap("ImageMenu");
    tap("MenuCategories");
    wait("Categories");
    expectHidden("loadingCircle");
}

TEST_F(Categories, ACustomOneIsCreatedFilledFilteredOnAndDeleted)
{
    enterAs(demo::participant);
    const int all = rowCount();
    openFilter();
    picture("filter");
    tap("CreateCategory");
    expectShown("Personnalisée");
    picture("category-catalogue");
    tap("Personnalisée");
    // This name is taken and no colour is chosen, so one confirmation has to bring up both
    // complaints. Picking a colour clears its own at once.
    type("Name", "Mes exploits");
    tap("BoutonOK");
    expectTextContains("PanelIncorrectName", "déjà");
    expectText("PanelNoColour", "Choisissez une couleur.");
    tap("Vert");
    expectHidden("PanelNoColour");
    picture("category-custom");
    type("Name", "Montagne");
    tap("BoutonOK");

    wait("CategoriesAddMedalExist");
    tap("BoutonOK");
    picture("category-no-change");
    tap("NoTrophySelectedBox/Close");
    const VelkEventPtr first = result(2), second = result(3);
    // result(1) is tapped twice, which ticks and unticks it: only first and second are left to
    // save.
    for (const VelkEventPtr& tapped : {result(1), first, second, result(1)})
        tap(tile(tapped));
    picture("category-fill");

    // Worked out before saving, from the categories the result already has plus the new one.
    const QStringList expected = second->categoryIds() << categoryId("Montagne");
    // A change that was not saved says why and stays ticked; a lost one is sent again from the overlay.
    expectFailures({.method = "PATCH",
                    .path = first->userResultId,
                    .act = [&] { tap("BoutonOK"); },
                    .lost = [&] { wait("NoConnexion"); },
                    .popup = "CategoryFailure",
                    .picture = "category-fill-not-saved-",
                    .close =
                        [&] {
                            tap("CategoryFailure/Close");
                            expectShown(tile(first) + "/ImageCheck");
                        }});
    expectText("TextFiltreCategories", "Montagne ▼");
    EXPECT_EQ(second->categoryIds(), expected);
    // Both, then the one left at each later fault, and once more from the overlay.
    EXPECT_EQ(server.requests("PATCH").size(), 5);
    expectRows(3);
    expectShown(tile(first));
    picture("list-filtered");

    openFilter();
    hold(categoryId("Montagne"), 1.3);
    picture("filter-crosses");
    tap(categoryId("Montagne") + "/CroixSuppression");
    expectText("Txtetesvoussur", "Êtes\u2011vous sûr de vouloir supprimer la catégorie Montagne ?");
    // An alpha above 0 means dimmed. The categories screen asks the same question with an alpha of
    // 0.
    EXPECT_GT(dimming(), 0) << "the filter dims the tiles behind the question";
    picture("category-delete");
    tap("CanvasDeleteTuto/Confirm");
    expectHidden("CroixSuppression");
    idle();
    tap("PanelFiltreCategories");
    expectScenes({"TrophyList"});
    // The deleted category was the one filtered on, so the filter falls back to all trophies and
    // the row count returns to its first value.
    expectText("TextFiltreCategories", "Toutes ▼");
    EXPECT_EQ(rowCount(), all);
    EXPECT_EQ(onServer().size(), 2);
    // expected still counts Montagne. One fewer shows that deleting a category also takes it off
    // the results that carried it.
    EXPECT_EQ(second->categories.size(), expected.size() - 1);
}

TEST_F(Categories, DeletingSurvivesARefusalAndRenumbersOnceDespiteARetry)
{
    addOnServer({"Lac", "Neige"});
    enterAs(demo::participant);
    open("Categories");
    const QString doomed = categoryId("Mes exploits");
    const auto askToDelete = [&] {
        tap("CanvasPoubelle");
        tap(doomed + "/CroixSuppression");
        EXPECT_EQ(dimming(), 0) << "this screen leaves its tiles undimmed";
        tap("CanvasDeleteTuto/Confirm");
    };
    server.fault("DELETE", doomed, "refuse");
    askToDelete();
    tap("CategoryFailure/Close");
    EXPECT_EQ(rowCount("scrollContent"), 4);

    // Removing place 2 moves Lac from 3 to 2 and Neige from 4 to 3. Only Neige's update is lost,
    // so the retry finds Lac already moved and must not move it again.
    server.fault("PUT", categoryId("Neige"), "drop", Standin::always);
    askToDelete();
    wait("NoConnexion");
    idle();
    // Cleared before the retry, which this lasting fault would otherwise drop as well.
    server.clearFaults();
    tap("ButtonRetry");
    idle();
    EXPECT_EQ(onServer(), QStringList({"1 Course à pied", "2 Lac", "3 Neige"}));
    EXPECT_EQ(rowCount("scrollContent"), 3);
}

TEST_F(Categories, ModesExcludeEachOtherAndOnlyCustomOnesAreEdited)
{
    enterAs(demo::participant);
    open("Categories");
    picture("categories");
    tap("CanvasClasser");
    // Chosen while the explanation is open; it takes effect the next time this mode is entered,
    // where no explanation may appear.
    tap("CanvasClasserTuto/NeverAgain");
    picture("categories-tutorial");
    tap("CanvasClasserTuto/Close");
    // In ordering mode the bin must not react, so no crosses appear until CanvasClasserCroix has
    // ended that mode.
    tap("CanvasPoubelle");
    EXPECT_FALSE(shown("CroixSuppression"));
    tap("CanvasClasserCroix");
    tap("CanvasClasser");
    EXPECT_FALSE(shown("CanvasClasserTuto"));
    picture("categories-order");
    tap("CanvasClasserCroix");

    tap("CanvasEdit");
    tap("CanvasEditTuto/Close");
    // A catalogue category does not open for editing. The custom one tapped next does, with its
    // own colour already circled.
    tap(categoryId("Course à pied"));
    picture("categories-edit");
    tap(categoryId("Mes exploits"));
    expectShown("Orange/SelectedCircle");
    type("Name", "Souvenirs");
    tap("BoutonOK");
    expectText("TextFiltreCategories", "Souvenirs ▼");
    // The renamed category keeps place 2. value(1) gives an empty string if the list is too short,
    // so the check fails instead of stopping the run.
    EXPECT_EQ(onServer().value(1), "2 Souvenirs");
}

TEST_F(Categories, ACatalogueOneCanBeTriedAgainAndLeadsBackToTheFilter)
{
    enterAs(demo::newcomer);
    openFilter();
    expectShown("NoCategoryText");
    picture("filter-empty");
    tap("CreateCategory");
    // The search ignores case and accents: "COURSE A" finds "Course à pied".
    type("searchZone", "COURSE A");
    EXPECT_EQ(rowCount(), 1);
    server.fault("POST", "/users/me/categories", "drop");
    tap("Course à pied");
    tap("ButtonRetry");
    expectScenes({"TrophyList", "CategoriesFiltre"});
    expectText(categoryId("Course à pied"), "Course à pied");
}

TEST_F(Categories, FiveTilesInOneFlightWinTheHiddenGame)
{
    addOnServer({"Lac", "Neige", "Route"});
    enterAs(demo::participant);
    openFilter();
    // Real taps would race the flight.
    auto* panel = scenes().find<VelkUICategoriesFiltre>();
    // Six taps for five tiles: place 1 is tapped twice and counts once, hence a score of 5. The
    // two categories already there and the three added make up the five.
    for (const int place : {0, 1, 1, 2, 3, 4})
        panel->tapTile(user().UserCategories.at(place).id);
    expectText("Tuasgagne", "Pas mal, un score de 5");
    picture("award-game");
    tap("Continue");
    expectText("TextFiltreCategories", "Toutes ▼");
    EXPECT_EQ(user().SecretScore, 0);
}

} // namespace
} // namespace velk::test
