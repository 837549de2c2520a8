/*
 * Puts a trophy and the signed-in user into the shared VelkcupManager, as if that user had won it.
 * Opening the preview does this first, then notes the scene to return to, and only then changes
 * the scene.
 */
#include "medals/catalogue/Preview.h"

#include "frame/core/VelkParameters.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Scenes.h"
#include "trophy/state/VelkcupManager.h"

namespace velk {

void displayAsWon(const Trophy& trophy, const TrialTypeItem* trialType)
{
    const VelkUser& user = VelkUser::Instance();
    VelkcupManager& manager = VelkcupManager::Instance();
    manager.SetTrophyToDisplay(trophy, false);
    manager.SetAssociatedUserResultValues(user.prenom, user.nom, user.genre, 1, trialType);
}

void openPreview(const Trophy& trophy, const QString& fromScene, const TrialTypeItem* trialType)
{
    displayAsWon(trophy, trialType);
    // Both preferences get the same scene, and are written before the load so that the new scene
    // can read them.
    service<Preferences>().setText(VelkParameters::PREVIOUS_PREVIEW_SCENE, fromScene);
    service<Preferences>().setText(VelkParameters::PREVIOUS_SCENE, fromScene);
    scenes().load(VelkParameters::TROPHY_PREVIEW);
}

} // namespace velk
