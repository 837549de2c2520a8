#pragma once

#include "backend/participants/ParticipantBodies.h"
#include "backend/trials/TrialRecords.h"
#include "platform/scene/Screen.h"

namespace velk {

/// Asks what identifies the user at a past trial (team, bib, race), so that their result can be found.
class VelkUIUserTrophyRecover : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void onTrialChange(int index);
    Q_INVOKABLE void onClickToggle() { stopDemand.setOn(!stopDemand.isOn()); }
    Q_INVOKABLE void OnConfirmButton();
    Q_INVOKABLE void unloadScene();

protected:
    void start() override;

private:
    void Init(const VelkTrialsData& trial, bool fromStart);
    void askForTeam();
    void askForBib();
    void GetChildsTrials(const QString& trialId);
    /// The trials read so far to choose from; with a key, its translation says why there are none.
    void showChildTrials(const QString& whenNoneKey);
    void UpdateTrialUserMe(const QString& trialId, const VelkTrialUserUpdateMeBody& body);

    VelkTrialsData m_trial;
    /// The check that opens the prompt looks for this trial's marker, whichever race is then chosen.
    QString m_openedTrialId;
    QList<VelkTrialsData> DropTrial;
    QStringList DropTeamNumber;
    Scope m_update;

    ui::Toggle stopDemand{this, "stopDemand"};
    ui::Object panelBib{this, "panelBib"};
    ui::Object m_notSent{this, "NotSent"};
    ui::Object panelTeam{this, "panelTeam"};
    ui::Object panelTrial{this, "panelTrial"};
    ui::Label eventName{this, "eventName"};
    ui::Label renseignez{this, "renseignez"};
    ui::Field bibField{this, "bibField"};
    ui::Choice teamField{this, "teamField"};
    ui::Choice trialfield{this, "trialfield"};
};

} // namespace velk
