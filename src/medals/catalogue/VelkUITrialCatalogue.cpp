/*
 * Lays out the trophies that TrophyPages brings in as tiles and sends a tap on one to a preview,
 * to the trial or to an offer. start() takes back the filter kept over a preview, connects to the
 * pages and resumes them; each picture that then arrives goes through _InstanciateTrophy, which
 * decides whether the open tab gets a tile for it. placeKnownTiles puts the records already held
 * through the same test. What a tap does and where Return leads depend on flags in the VelkUser
 * and VelkTrialsManager singletons. The constructor already reads offering(), so that flag must be
 * set before the scene is made.
 */
#include "medals/catalogue/VelkUITrialCatalogue.h"

#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkUser.h"
#include "medals/catalogue/Preview.h"
#include "platform/device/Preferences.h"
#include "trophy/state/TrialHelper.h"
#include "trophy/state/VelkcupManager.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrialCatalogue> scene(VelkParameters::TRIAL_CATALOG,
                                                    "medals/catalogue/Catalogue.qml");

// Compared with the plain number in CatalogueActionOnClickTrophy, so these can't be renumbered
// here alone. With any other value a tap does nothing, unless a trophy is being offered.
enum Mode { Browse = 1, Choose = 2, BrowseFromOffers = 3 };

int mode()
{
    return VelkTrialsManager::Instance().CatalogueActionOnClickTrophy;
}

/// The filter waits for the catalogue while its preview is open; leaving the preview any other way drops it,
/// so that the next catalogue opens whole.
void holdFilterAcrossPreview(const QString& categoryId)
{
    VelkUser::Instance().catalogueCatId = categoryId;
    // Shared with the handler, which has to disconnect itself but is written before connect has
    // returned the handle.
    const auto watch = std::make_shared<QMetaObject::Connection>();
    *watch = QObject::connect(&scenes(), &Scenes::changed, &scenes(), [watch] {
        if (scenes().active() == SceneNames::TROPHY_PREVIEW)
            return;
        VelkUser::Instance().catalogueCatId.clear();
        QObject::disconnect(*watch);
    });
}

} // namespace

VelkUITrialCatalogue::VelkUITrialCatalogue()
    : TileScreen(VelkParameters::TRIAL_CATALOG_MANAGER),
      m_pages(TrophyPages::Catalogue, offering() || VelkTrialsManager::Instance().OnlyShowFreeTrophies)
{
}

bool VelkUITrialCatalogue::offering()
{
    return VelkUser::Instance().OfferingTrophy;
}

bool VelkUITrialCatalogue::hidesMenu()
{
    return wizard().FromCreatePrivateTrial || offering();
}

bool VelkUITrialCatalogue::hasCustomTab()
{
    if (offering() || mode() == BrowseFromOffers)
        return false;
    // currentTrial must hold a trial by this point. One with an empty id gets the tab without its
    // services being asked.
    const VelkTrialsData& event = *wizard().currentTrial;
    return wizard().FromCreatePrivateTrial || event.id.isEmpty() ||
           TrialHelper::IsCustomMedalAllowed(event.app_services);
}

QString VelkUITrialCatalogue::customProgress() const
{
    return translate("CatalogueCustomCount", tileCount(), m_pages.totalCustomTrophies());
}

void VelkUITrialCatalogue::start()
{
    TileScreen::start();
    // records() gives the list itself, not a copy, so this empties the user's list before loading
    // begins.
    m_pages.records().clear();
    Title.compose(translation(mode() == Browse ? "CatalogueEventsTitle" : "CatalogueTrophiesTitle"));
    // Back from a preview, the filter is the one it left with. Offering hides the filter.
    categoryFilterId = std::exchange(VelkUser::Instance().catalogueCatId, {});
    if (offering())
        categoryFilterId.clear();
    watch(m_pages);
    connect(&m_pages, &TrophyPages::pictureLoaded, this, [this](const Trophy& trophy) {
        _InstanciateTrophy(trophy);
        Q_EMIT stateChanged();
    });
    // Comes last, so that the handler above is connected before any picture can come in.
    m_pages.resume();
}

void VelkUITrialCatalogue::placeKnownTiles()
{
    for (const TrophyPtr& trophy : m_pages.records())
        _InstanciateTrophy(*trophy);
}

// An empty sticker_id makes a trophy standard, and it shows only on the standard tab. A custom one
// must also have its sticker's picture: with a sticker_id but no image yet it is passed over here,
// and gets its tile when pictureLoaded comes again for the sticker.
void VelkUITrialCatalogue::_InstanciateTrophy(const Trophy& trophy)
{
    const QImage& sticker = trophy.sticker.stickerTexture;
    const bool standard = trophy.sticker_id.isEmpty();
    const bool inCategory = categoryFilterId.isEmpty() || trophy.catalog_category_id == categoryFilterId;
    if (standard != standardTab() || (!standard && sticker.isNull()) || !inCategory ||
        !matchesSearch(trophy.catalog_name))
        return;
    place({trophy.id, trophy.catalog_name,
           medalPicture(trophy.CarrouselSprite, trophy.ContentCarrousel, sticker), trophy.price <= 0});
}

void VelkUITrialCatalogue::SetCategoryFilter(const QString& categoryId)
{
    categoryFilterId = categoryId;
    rebuildTiles();
}

void VelkUITrialCatalogue::onClickTile(const QString& trophyId)
{
    // Offering is asked first, so a mode left by an earlier opener has no say while a trophy is
    // being offered.
    if (offering())
        OnClickOfferTrophy(trophyId);
    else if (mode() == Browse || mode() == BrowseFromOffers)
        onClickTrophyPreview(trophyId);
    else if (mode() == Choose)
        onClickSelectTrophy(trophyId);
}

void VelkUITrialCatalogue::onClickTrophyPreview(const QString& trophyId)
{
    const TrophyPtr trophy = m_pages.find(trophyId);
    if (!trophy)
        return;
    // Done before openPreview, so that the filter is stored and the watch in place when the scene
    // changes.
    holdFilterAcrossPreview(categoryFilterId);
    openPreview(*trophy, sceneName());
}

void VelkUITrialCatalogue::onClickSelectTrophy(const QString& trophyId)
{
    // Nothing in this class takes the block down by itself; it stays until hideBlocLoading is
    // called from outside.
    blocLoading.show();
    m_pages.pause();
    VelkTrialsManager::Instance().UpdateTrialTrophy(
        trophyId, service<Preferences>().text(VelkParameters::PREVIOUS_CATALOGUE_SCENE));
}

void VelkUITrialCatalogue::OnClickOfferTrophy(const QString& trophyId)
{
    VelkcupManager::Instance().SelectedTrophyId = trophyId;
    // The offer goes on with the id alone: a trophy that is not among the records only misses
    // displayAsWon.
    if (const TrophyPtr trophy = m_pages.find(trophyId))
        displayAsWon(*trophy);
    scenes().load(VelkParameters::OFFER_TROPHY);
}

void VelkUITrialCatalogue::onClickPlus()
{
    auto& preferences = service<Preferences>();
    preferences.setText(VelkParameters::PREVIOUS_MEDALCREATE_SCENE, sceneName());
    // Overwrites the overlay of an earlier opener, which the designer could otherwise add on its
    // way back.
    preferences.setText(VelkParameters::PREVIOUS_MEDALCREATE_ADDITIVE_SCENE, "");
    preferences.setText(VelkParameters::PREVIOUS_SCENE, sceneName());
    scenes().load(VelkParameters::TRIAL_CREATE_MEDAL_CREATION);
}

void VelkUITrialCatalogue::Return()
{
    const auto& preferences = service<Preferences>();
    const QString collection = VelkParameters::Start().FirstScenePreference;
    // The offer wins over the menu, and the menu over the stored scene. Reading the flag also puts
    // it out, so the next catalogue does not open as an offer.
    if (std::exchange(VelkUser::Instance().OfferingTrophy, false))
        return scenes().load(collection);
    if (VelkTrialsManager::Instance().CatalogueCalledFromMenu)
        return scenes().load(preferences.text(VelkParameters::TrophyCollectionMode, collection));

    scenes().load(preferences.text(VelkParameters::PREVIOUS_CATALOGUE_SCENE, collection));
    if (const QString overlay = preferences.text(VelkParameters::PREVIOUS_CATALOGUE_ADDITIVE_SCENE);
        !overlay.isEmpty())
        scenes().add(overlay);
}

} // namespace velk
