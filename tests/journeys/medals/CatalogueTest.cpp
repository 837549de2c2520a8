/*
 * Walks through the trophy catalogue in its different uses: browsing from the menu, choosing for
 * an event, and offering a free trophy to someone. Much of it is about state that must stay
 * separate, as the catalogue, the collection and the carrousel each show a category filter and
 * leaving one must not alter another. The server's replies are held, dropped or refused to see
 * what the user is shown and what is asked for again.
 */
#include "journeys/medals/MedalJourney.h"

#include "trophy/state/VelkcupManager.h"

namespace velk::test {
namespace {

using Catalogue = MedalJourney;

TEST_F(Catalogue, ResumesAtTheDroppedPageThenSearchesAndFilters)
{
    signIn();
    // Holding the first reply keeps the loading circle up long enough to be seen.
    server.hold("GET", "/catalog/trophies/");
    openFromMenu("MenuCatalogue");
    expectRequest("GET", "/catalog/trophies/");
    expectShown("loadingCircle");
    // The order matters: clearing releases the held first page, and the lasting drop set
    // afterwards hits the requests that follow. Clearing later would remove the drop as well.
    server.clearFaults();
    server.fault("GET", "/catalog/trophies/", "drop", Standin::always);
    wait("NoConnexion");
    // The first page of 100 stays on screen although the next one failed.
    expectTiles(100);
    server.clearFaults();
    // Forgets the earlier requests, so the single one counted below is the retry. It fetches only
    // the missing page and does not start over.
    server.clearRequests();
    tap("ButtonRetry");
    expectTiles(demo::catalogueSize);
    EXPECT_EQ(server.requests("GET", "/catalog/trophies/").size(), 1);
    picture("catalogue");

    tap("PanelLoupeRecherche");
    type("searchZone", "ecole");
    expectTiles(8);
    expectText(idOf("Médaille d'or École de ski") + "/Prix", "GRATUIT");
    // Only the free medal shows a price label here; the cup from the same search has none.
    expectHidden(idOf("Coupe d'or École de ski") + "/Prix");
    picture("catalogue-search");
    // A second tap on the magnifier closes the search and brings back the whole catalogue.
    tap("PanelLoupeRecherche");
    expectTiles(demo::catalogueSize);

    filterBy(catalogueCategory("Natation"));
    expectScenes({"TrialCatalogue"});
    expectTiles(16);
    picture("catalogue-filtered");
    tap(idOf("Coupe d'or Bassin"));
    previewThenReturnTo("TrialCatalogue", "catalogue-preview");
    EXPECT_EQ(VelkcupManager::Instance().TrophyToDisplayDTO->catalog_name, "Coupe d'or Bassin");
    // The filter must outlive the trip to the preview and back.
    expectTiles(16);
    expectText("TextFiltreCategories", "Natation ▼");

    tap("Back");
    expectScenes({"TrophyList"});
    // The collection has its own filter, which the one chosen in the catalogue must not touch.
    expectText("TextFiltreCategories", "Toutes ▼");
}

TEST_F(Catalogue, FiltersItselfAndNeitherTheCollectionNorTheNextCatalogueLeftByTheMenu)
{
    signIn(demo::participant);
    const int shown = tileCount();
    openFromMenu("MenuCatalogue");
    filterBy(catalogueCategory("Cyclisme"));
    expectText("TextFiltreCategories", "Cyclisme ▼");
    tap(idOf("Coupe d'or Route"));
    expectScenes({"TrophyPreview"});
    // Leaves from the preview through the menu, so the catalogue is never closed with Back.
    tap("ImageMenu");
    tap("MenuTrophies");
    expectScenes({"TrophyList"});
    expectText("TextFiltreCategories", "Toutes ▼");
    // The list may still be filling when its scene appears, so the count is awaited and not read
    // once.
    waitUntil("the whole collection", [&] { return tileCount() >= shown; });
    picture("collection-after-catalogue");
    openFromMenu("MenuCatalogue");
    expectText("TextFiltreCategories", "Toutes ▼");
    expectTiles(demo::catalogueSize);
}

TEST_F(Catalogue, LeavesTheCarrouselItsOwnFilter)
{
    signIn(demo::participant);
    tap("ImageCarrousel");
    const auto& mine = VelkUser::Instance().UserCategories;
    // The participant's demo data must contain this category, as the search result is used
    // directly.
    filterBy(std::ranges::find(mine, QString("Mes exploits"), &VelkUserCategoryInfo::name)->id);
    expectText("TextFiltreCategories", "Mes exploits ▼");
    openFromMenu("MenuCatalogue");
    expectText("TextFiltreCategories", "Toutes ▼");
    expectTiles(demo::catalogueSize);
    filterBy(catalogueCategory("Natation"));
    expectTiles(16);
    tap("Back");
    expectScenes({"Carrousel"});
    expectText("TextFiltreCategories", "Mes exploits ▼");
    expectText("txtEvent", "Trail du Vercors");
    picture("carrousel-after-catalogue");
}

TEST_F(Catalogue, HasNoCustomTabForAnEventThatOrderedNothing)
{
    edit(demo::draftEvent);
    // Emptied in memory after the event is opened for editing and before the catalogue is, since
    // the tabs depend on it.
    wizard().currentTrial->app_services.clear();
    openFromMenu("MenuCatalogue");
    expectHidden("panelBoutons");
}

TEST_F(Catalogue, OffersAFreeTrophyWithItsPhoto)
{
    signIn(demo::participant);
    openFromMenu("MenuOffer");
    expectHidden("panelBoutons");
    tap(idOf("Médaille d'argent"));
    expectScenes({"OfferTrophy"});
    // Compared in lower case, so the spelling of the parameter's capitals does not matter.
    EXPECT_THAT(expectRequest("GET", "/catalog/trophies/").path.toLower().toStdString(),
                testing::HasSubstr("onlyfree=true"));

    tap("Offer");
    tap("BlocIncomplete/Close");
    expectShown("InputEmail/PanelLigneIncorrect");
    expectHidden("InputResult/PanelLigneIncorrect");
    type("InputEmail", demo::newcomer.email);
    type("InputResult", "Meilleur ami");
    // Both fields are filled now, yet the form is still incomplete because the photo is missing.
    tap("Offer");
    tap("BlocIncomplete/Close");
    tap("PhotoFond");
    framePhoto(Qt::darkGreen);
    expectScenes({"OfferTrophy"});
    tap("Preview");
    previewThenReturnTo("OfferTrophy", "offer-preview");
    // The form must keep what was typed while the preview was open.
    expectText("InputEmail", demo::newcomer.email);
    picture("offer");

    // Refuses one request only, so the same button succeeds on the next tap without filling the
    // form again.
    server.fault("POST", "/offer", "refuse");
    tap("Offer");
    expectTextContains("BlocFailed", "Velkcup a refusé");
    picture("offer-refused");
    tap("BlocFailed/Close");
    expectHidden("BlocComplete");
    tap("Offer");
    tap("BlocComplete/Close");
    expectScenes({"TrophyList"});
    // One refused and one accepted: the two incomplete attempts sent nothing.
    EXPECT_EQ(server.requests("POST", "/offer").size(), 2);
    // Success ends the offer and drops its photo, so neither carries over into the next trophy
    // designed.
    EXPECT_FALSE(VelkUser::Instance().OfferingTrophy);
    EXPECT_TRUE(wizard().currentFondTexture.isNull());
}

TEST_F(Catalogue, EveryMedalSceneOpensWithoutContext)
{
    signIn(demo::newcomer);
    // These scenes usually follow an earlier choice; here they open directly for a new user and
    // must cope with nothing selected.
    for (const char* scene :
         {"OfferTrophy", "TrialUserMedals", "TrialCreateModeles", "TrialCreatePastilles"}) {
        open(scene);
        idle();
    }
    open("OfferTrophy");
    tap("Preview");
    idle();
    // With no trophy chosen there is nothing to preview, so the tap leaves the scene in place.
    expectScenes({"OfferTrophy"});

    open("TrialCreateAttributionMedals");
    expectText("0/TextPlace", "Ensemble des participants");
    // Exactly one new trial is created over the whole walk through these scenes.
    EXPECT_EQ(server.requests("POST", "/trials/create/new").size(), 1);
}

} // namespace
} // namespace velk::test
