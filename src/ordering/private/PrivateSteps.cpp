/*
 * Registers the three step menus of the private flow and defines how they open their sections.
 * Each open() hands the wizard the step's own scene name as the place to return to.
 */
#include "ordering/private/PrivateSteps.h"

#include "wizard/hub/HandOver.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {

const SceneRegistration<VelkUITrialCreatePrivateOrganiser>
    organise(SceneNames::TRIAL_CREATE_PRIVATE_ORGANISER, "ordering/private/OrganiseStep.qml");
const SceneRegistration<VelkUITrialCreatePrivateInviter> invite(SceneNames::TRIAL_CREATE_PRIVATE_INVITER,
                                                                "ordering/private/InviteStep.qml");
const SceneRegistration<VelkUITrialCreatePrivateRemise> award(SceneNames::TRIAL_CREATE_PRIVATE_REMISE,
                                                              "ordering/private/AwardStep.qml");

void PrivateStep::open(const QString& section) const
{
    wizard().NavigateForward(sceneName(), section);
}

void VelkUITrialCreatePrivateRemise::OnClickTrophyCreation()
{
    openMedalDesigner(sceneName());
}

void VelkUITrialCreatePrivateRemise::OnClickParticipants()
{
    // The trial is made current before its list opens. currentTrial is dereferenced here, so it
    // must be set.
    makeCurrentTrial(*wizard().currentTrial);
    open(SceneNames::TRIAL_USER_LIST);
}

void VelkUITrialCreatePrivateRemise::OnClickTrialResults()
{
    // An empty launched id means the event has not been launched. The panel says so, and the
    // current trial is left untouched.
    if (wizard().currentTrial->launched_trial.id.isEmpty())
        return ToggleBlocNotLaunched(true);
    makeCurrentTrial(*wizard().currentTrial);
    open(SceneNames::TRIAL_RESULTS);
}

} // namespace velk
