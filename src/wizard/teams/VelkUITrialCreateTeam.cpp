/*
 * Copies a trial's team settings to the screen and back. fill() reads the edited trial into the
 * widgets, the click handlers change the two switches through showSwitches(), and save() reads the
 * widgets into that trial before storing it, so unsaved choices live in the widgets alone.
 */
#include "wizard/teams/VelkUITrialCreateTeam.h"

#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"

namespace velk {

const SceneRegistration<VelkUITrialCreateTeam> scene(VelkParameters::TRIAL_CREATE_TEAM,
                                                     "wizard/teams/TrialCreateEquipe.qml");

VelkUITrialCreateTeam::VelkUITrialCreateTeam() : WizardSection(VelkParameters::CREATE_TRIAL_TEAM_MANAGER) {}

void VelkUITrialCreateTeam::fill()
{
    const TrialPtr trial = wizard().editedTrial();
    subTitle.setText(trial->name);
    teamLabel.compose(
        [=, this] { return trial->team_label.isEmpty() ? translate("SelectYourTeam") : trial->team_label; });
    teamLabel.setShown(!privateFlow());
    trialNbTeams.setText(QString::number(trial->teams.size()));
    showSwitches(trial->use_teams, trial->team_requested);
}

void VelkUITrialCreateTeam::showSwitches(bool useTeams, bool teamRequested)
{
    // The pair is shown as given. The click handlers keep it consistent: switching teams off
    // passes false for both, and asking for a team passes true for both.
    teamTrial.setOn(useTeams);
    participantAccess.setOn(teamRequested);
    panelListeEquipes.setShown(useTeams);
}

Promise<bool> VelkUITrialCreateTeam::save()
{
    const TrialPtr trial = wizard().editedTrial();
    trial->team_label = teamLabel.text();
    trial->team_requested = participantAccess.isOn();
    trial->use_teams = teamTrial.isOn();
    return wizard().save(trial);
}

void VelkUITrialCreateTeam::onClickTeams()
{
    // A click during a running save starts no second one.
    if (!saving())
        follow(save(), forwardTo(VelkParameters::TRIAL_CREATE_TEAM_INFOS), [this] { OnClickOK(); });
}

} // namespace velk
