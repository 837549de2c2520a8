/*
 * Runs the two overlays of a wizard section: the one for a failed save and the one that confirms
 * leaving. The retry travels through wizard().redirRetry, which is set before the error overlay
 * opens.
 */
#include "wizard/section/SectionOverlays.h"

#include "frame/core/VelkParameters.h"
#include "platform/scene/Scenes.h"
#include "wizard/state/VelkTrialCreateManager.h"

#include <QPointer>

namespace velk {

const SceneRegistration<VelkTrialCreateSaveErrorManager> saveError(VelkParameters::TRIAL_CREATE_SAVE_ERROR,
                                                                   "wizard/section/SaveError.qml");
const SceneRegistration<VelkUIPopupConfirmerOK> confirmLeaving(VelkParameters::POPUP_CONFIRM_OK,
                                                               "wizard/section/ConfirmLeaving.qml");

void offerSaveRetry(const QObject* owner, const std::function<void()>& retry)
{
    // QPointer turns null when the owner is destroyed, so a late retry does nothing.
    wizard().redirRetry = [owner = QPointer(owner), retry] {
        if (owner)
            retry();
    };
    scenes().add(VelkParameters::TRIAL_CREATE_SAVE_ERROR);
}

QString VelkTrialCreateSaveErrorManager::cause() const
{
    return wizard().saveFailure;
}

void VelkTrialCreateSaveErrorManager::onRetry()
{
    // Asked for first, so that a retry which fails at once opens the overlay anew.
    unloadScene();
    // Works on a copy, because a retry that fails at once replaces redirRetry while the old
    // function is still running.
    if (const auto retry = wizard().redirRetry)
        retry();
}

void VelkTrialCreateSaveErrorManager::onQuit()
{
    scenes().load(VelkParameters::TRIAL_CREATE);
}

void VelkUIPopupConfirmerOK::OnClickContinue()
{
    wizard().NavigateBackward();
    unloadScene();
}

} // namespace velk
