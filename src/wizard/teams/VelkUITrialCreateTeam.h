#pragma once

#include "wizard/section/WizardSection.h"

namespace velk {

/// Whether a trial is run by teams, and whether registering asks for one, which implies the former.
class VelkUITrialCreateTeam : public WizardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUITrialCreateTeam();

    Q_INVOKABLE void onClickParticipantAccessOn() { showSwitches(teamTrial.isOn(), false); }
    Q_INVOKABLE void onClickParticipantAccessOff() { showSwitches(true, true); }
    Q_INVOKABLE void onClickTeamTrialOn() { showSwitches(false, false); }
    Q_INVOKABLE void onClickTeamTrialOff() { showSwitches(true, participantAccess.isOn()); }
    /// Saves even when nothing changed, since teams can only be given to a stored trial.
    Q_INVOKABLE void onClickTeams();

protected:
    void fill() override;
    Promise<bool> save() override;

private:
    void showSwitches(bool useTeams, bool teamRequested);

    ui::Label subTitle{this, "Subtitle"};
    ui::Toggle teamTrial{this, "teamTrial"};
    ui::Toggle participantAccess{this, "participantAccess"};
    ui::Field teamLabel{this, "teamLabel"};
    ui::Object panelListeEquipes{this, "panelListeEquipes"};
    ui::Label trialNbTeams{this, "trialNbTeams"};
};

} // namespace velk
