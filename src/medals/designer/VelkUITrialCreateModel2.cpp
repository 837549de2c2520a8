/*
 * Shows the models a medal can start from and carries the chosen one back into the design. The
 * tiles come from the templates, or from the catalogue when a trophy is being offered. Choosing
 * and going back both run through leaveWith, which pauses the loading, waits for the page under
 * way and only then changes the design or the scene.
 */
#include "medals/designer/VelkUITrialCreateModel2.h"

#include "frame/core/VelkParameters.h"
#include "frame/state/VelkUser.h"
#include "medals/designer/MedalDesign.h"
#include "medals/designer/VelkUITrialCreateCreationMedal.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrialCreateModel2> scene(VelkParameters::TRIAL_CREATE_MODEL,
                                                       "medals/designer/ModelChooser.qml");

bool offering()
{
    return VelkUser::Instance().OfferingTrophy;
}

} // namespace

VelkUITrialCreateModel2::VelkUITrialCreateModel2()
    : TileScreen("TrialCreateModelManager"),
      m_pages(offering() ? TrophyPages::Catalogue : TrophyPages::Templates,
              offering() || wizard().FromCreatePrivateTrial)
{
}

void VelkUITrialCreateModel2::start()
{
    TileScreen::start();
    VelkUser::Instance().CatalogTrophies.clear();
    // Models still held from before get their tiles at once, ahead of the pages asked for below.
    placeKnownTiles();
    watch(m_pages);
    connect(&m_pages, &TrophyPages::pictureLoaded, this, &VelkUITrialCreateModel2::_InstanciateTrophy);
    m_pages.resume();
}

void VelkUITrialCreateModel2::placeKnownTiles()
{
    for (const TrophyPtr& trophy : m_pages.records())
        _InstanciateTrophy(*trophy);
}

void VelkUITrialCreateModel2::_InstanciateTrophy(const Trophy& trophy)
{
    // An offer shows only trophies without a sticker. Otherwise a private trial leaves out models
    // with a price above 0, and other trials show them all.
    if (offering() ? trophy.sticker_id.isEmpty() : !wizard().FromCreatePrivateTrial || trophy.price <= 0)
        place({trophy.id, trophy.catalog_name, trophy.CarrouselSprite});
}

Routine VelkUITrialCreateModel2::leaveWith(TrophyPtr chosen)
{
    // Lets the first call through; further taps during the wait end here.
    if (std::exchange(QuitScene, true))
        co_return;
    m_pages.pause();
    const auto pageIsDone = [this] { return !m_pages.running(); };
    co_await until(pageIsDone);

    if (chosen) {
        MedalDesign::chooseModel(*chosen);
        // The designer may lie open underneath, where it has to be told to bake the new model.
        if (auto* designer = scenes().find<VelkUITrialCreateCreationMedal>())
            designer->addImageTrophy();
    } else if (std::exchange(VelkUser::Instance().OfferingTrophy, false)) {
        co_return scenes().load(VelkParameters::Start().FirstScenePreference);
    }
    unloadScene();
}

} // namespace velk
