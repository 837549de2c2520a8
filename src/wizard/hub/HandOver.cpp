/*
 * Puts in place the state that screens of other features read when they open. The functions that
 * load a scene write the current trial, the return scenes and the catalogue's settings first and
 * load last, so that the new scene finds them ready. makeCurrentTrial() loads nothing and leaves
 * that to its caller.
 */
#include "wizard/hub/HandOver.h"

#include "frame/core/VelkParameters.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Scenes.h"
#include "trophy/state/VelkTrialsManager.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {

void makeCurrentTrial(const VelkTrialsData& event)
{
    VelkTrialCreateManager::setPlayersPrefs(event);
    VelkTrialsManager::Instance().SetCurrentTrial(event);
}

void openMedalDesigner(const QString& scene, const QString& overlay)
{
    auto& preferences = service<Preferences>();
    preferences.setText(PreferenceKeys::PREVIOUS_MEDALCREATE_SCENE, scene);
    // Written even when empty, so that an overlay kept from an earlier visit does not come back.
    preferences.setText(PreferenceKeys::PREVIOUS_MEDALCREATE_ADDITIVE_SCENE, overlay);
    preferences.setText(PreferenceKeys::PREVIOUS_SCENE, scene);
    scenes().load(SceneNames::TRIAL_CREATE_MEDAL_CREATION);
}

void browseCatalogue(int actionOnClickTrophy, const QString& overlay)
{
    auto& trials = VelkTrialsManager::Instance();
    trials.CatalogueCalledFromMenu = false;
    trials.CatalogueActionOnClickTrophy = actionOnClickTrophy;
    // Without this, a trial chosen on an earlier screen would still be the current one in the
    // catalogue.
    trials.CurrentTrial.reset();
    trials.OnlyShowFreeTrophies = false;
    service<Preferences>().setText(PreferenceKeys::PREVIOUS_CATALOGUE_SCENE,
                                   SceneNames::TRIAL_CREATE_ACCUEIL);
    service<Preferences>().setText(PreferenceKeys::PREVIOUS_CATALOGUE_ADDITIVE_SCENE, overlay);
    VelkUser::Instance().DesactiveAll3DTrophys();
    scenes().load(SceneNames::TRIAL_CATALOG);
}

} // namespace velk
