/*
 * Asks for the team or bib that the user had at a past trial, sends it, and opens the scene that
 * looks for matching results. The trial comes from VelkUser; if it has child trials, they are read
 * into a drop-down, and choosing one fills the form again from that child. The choice is written
 * back to VelkUser, where the next scene takes it up. A toggle stops the prompt instead, through a
 * marker kept under the id of the trial first opened.
 */
#include "account/recovery/VelkUIUserTrophyRecover.h"

#include "backend/call/Refusal.h"
#include "backend/participants/VelkTrialUsersAPIClient.h"
#include "backend/trials/VelkTrialHelper.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/core/StopMarker.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"

namespace velk {

const SceneRegistration<VelkUIUserTrophyRecover> scene("UserTrophyRecover",
                                                       "account/recovery/UserTrophyRecover.qml");

void VelkUIUserTrophyRecover::start()
{
    // Without a trial the form opens on an empty record, and its empty id keeps OnConfirmButton
    // from sending.
    Init(VelkUser::Instance().trialToRecoverTrophy.value_or(VelkTrialsData()), true);
    m_openedTrialId = m_trial.id;
}

void VelkUIUserTrophyRecover::Init(const VelkTrialsData& trial, bool fromStart)
{
    m_trial = trial;
    eventName.setText(trial.event_name);
    panelTeam.setShown(trial.team_requested);
    panelBib.setShown(!trial.team_requested);
    trial.team_requested ? askForTeam() : askForBib();
    // A chosen child trial comes through here as well, and the drop-down it was picked from must
    // stay as it is.
    if (!fromStart)
        return;
    // Shows the prompt alone until the child trials are read.
    showChildTrials({});
    panelTrial.setShown(trial.children_trials_count > 0);
    if (panelTrial.shown())
        GetChildsTrials(trial.id);
}

void VelkUIUserTrophyRecover::askForTeam()
{
    QStringList names;
    // "#" stands at the prompt's index, which keeps numbers and options in step: teams 12 and 15
    // give {"#", "12", "15"}, and option 2 is "15".
    DropTeamNumber = {"#"};
    for (const VelkTeam& team : std::as_const(m_trial.teams)) {
        names << team.team_name;
        DropTeamNumber << team.team_number;
    }
    const auto prompt = ownOr(m_trial.team_label, "SelectYourTeam");
    // A function and not a finished list, so that the prompt can be translated again; the team
    // names are copied and stay as they are.
    teamField.composeOptions([prompt, names] { return QStringList{prompt()} + names; });
    renseignez.compose([prompt] { return translate("RecoverWithTeam", prompt()); });
}

void VelkUIUserTrophyRecover::askForBib()
{
    if (!m_trial.bib_number_requested) {
        bibField.composeLabel(translation("OptionalRegistrationNumber"));
        renseignez.compose(translation("IndicateText"));
        return;
    }
    const auto label = ownOr(m_trial.bib_label, "PlaceholderDossard_VotreNumeroDeDossard");
    bibField.composeLabel(label);
    // Lowered because the label lands inside a sentence.
    renseignez.compose([label] { return translate("RecoverWithBib", label().toLower()); });
}

void VelkUIUserTrophyRecover::GetChildsTrials(const QString& trialId)
{
    accepted(
        VelkTrialsAPIClient::Instance().GetChildsTrials(accessToken(), {.open_trials = true}, trialId, true))
        .then(
            this,
            [this](const VelkTrialsResponse& reply) {
                if (!reply.hasData)
                    return;
                // Stored first, because showChildTrials takes the names from this list.
                DropTrial = reply.data;
                showChildTrials(DropTrial.isEmpty() ? "NoTrialChoice" : "");
            },
            [this, trialId](const Failure& error) {
                reportFailure(error, this, "GetChildsTrials", [this, trialId] { GetChildsTrials(trialId); });
                log::error("VelkUIUserTrophyRecover - GetChildsTrials | error : " + error.message());
                // Emptied so that the line giving the reason, at index 1, cannot be chosen as a
                // trial.
                DropTrial.clear();
                showChildTrials("NoConnexion...");
            });
}

void VelkUIUserTrophyRecover::showChildTrials(const QString& whenNoneKey)
{
    trialfield.composeOptions([names = VelkUIHelp::GetSubtrialsNamesToDisplay(DropTrial), whenNoneKey] {
        return QStringList{translate("Label_SelectionnezVotreEpreuve")} +
               (whenNoneKey.isEmpty() ? names : QStringList{translate(whenNoneKey)});
    });
}

void VelkUIUserTrophyRecover::onTrialChange(int index)
{
    // Index 0 is the prompt, so option 1 is `DropTrial[0]`. With an empty list, 1 > 0 turns the
    // reason line away.
    if (index < 1 || index > DropTrial.size())
        return;
    VelkUser::Instance().trialToRecoverTrophy = DropTrial[index - 1];
    // The argument refers into `DropTrial`, which Init leaves untouched when `fromStart` is false.
    Init(DropTrial[index - 1], false);
}

void VelkUIUserTrophyRecover::OnConfirmButton()
{
    // With the toggle on, confirming sends nothing: leaving writes the marker.
    if (stopDemand.isOn())
        return unloadScene();
    // The toggle is off, so a marker left from an earlier time must go.
    StopMarker(m_openedTrialId).remove();

    // Stays empty when the trial requests neither team nor bib, and is sent all the same, since
    // the success of the call is what opens the next scene.
    VelkTrialUserUpdateMeBody body;
    if (m_trial.team_requested)
        body.team_number = DropTeamNumber.value(teamField.index());
    else if (m_trial.bib_number_requested)
        body.bib_number = bibField.text();
    if (!m_trial.id.isEmpty())
        UpdateTrialUserMe(m_trial.id, body);
}

void VelkUIUserTrophyRecover::UpdateTrialUserMe(const QString& trialId, const VelkTrialUserUpdateMeBody& body)
{
    accepted(VelkTrialUsersAPIClient::Instance().UpdateMeTrialUser(accessToken(), trialId, body))
        .then(
            m_update.renew(),
            [this](const auto&) {
                // The next scene searches with these two preferences, so values left by an earlier
                // form are cleared before it is added.
                service<Preferences>().setInteger(VelkParameters::Rank, 0);
                service<Preferences>().setText(VelkParameters::OriginalScore, "");
                scenes().add(VelkParameters::USER_TROPHY_RECOVERY_CHOICE);
                // The base version, because the method below would end the check for new trophies,
                // which the next scene still carries on.
                Screen::unloadScene();
            },
            [this](const Failure& error) {
                log::error("VelkUITrialList VelkUIUserTrophyRecover - UpdateTrialUserMe | error : " +
                           error.message());
                showFailure(m_notSent, error);
            });
}

void VelkUIUserTrophyRecover::unloadScene()
{
    if (stopDemand.isOn())
        StopMarker(m_openedTrialId).write();
    VelkUser::Instance().CheckingForNewTrophy = false;
    Screen::unloadScene();
}

} // namespace velk
