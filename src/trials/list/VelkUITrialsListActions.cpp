/*
 * Carries out the buttons of a row. `select` copies the row's trial into `CurrentTrial`, and has
 * to succeed first because the screens, dialogs and registration forms opened afterwards work from
 * that copy. Where registering needs a code, `withCode` parks the next step in `m_afterCode` until
 * `onConfirmBlocCodeEvent` has compared the code. The outcome of registering oneself or of a
 * deletion is written straight into the rows, without reading the list again.
 */
#include "trials/list/VelkUITrialsList.h"

#include "backend/call/Refusal.h"
#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "trials/common/TrialRules.h"
#include "trophy/state/VelkTrialsManager.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {
namespace {

void openViewer(const VelkEventPtr& result)
{
    // A result without a trophy leaves the current scene in place. Otherwise what to show is
    // handed over through the user's state, which is why it is set before the scene is loaded.
    const VelkcupPtr trophy = result->firstTrophy();
    if (!trophy)
        return;
    VelkUser& user = VelkUser::Instance();
    user.eventNumtoDisplay = result->number;
    user.trophyIdToDisplay = trophy->Id;
    user.sceneTrophyOrigine = 1;
    scenes().load(SceneNames::TROPHY);
}

void registrationMeRetrieveCallBack(const RegistrationOutcome& outcome)
{
    const auto& trial = VelkUser::Instance().trialToRecoverTrophy;
    // In a trial with teams, success alone is not enough to go on to the choice of trophy: the
    // outcome must also carry a team number. Without teams, or without a trial to recover, none is
    // asked for.
    const bool identified = !trial || trial->teams.isEmpty() || !outcome.participant.team_number.isEmpty();
    if (outcome.success && identified)
        scenes().add(SceneNames::USER_TROPHY_RECOVERY_CHOICE);
    else
        closeFormOrShowResult(outcome);
}

} // namespace

bool VelkUITrialsList::select(const QString& id)
{
    const PanelTrial* selected = row(id);
    if (selected)
        CurrentTrial = selected->Trial;
    return selected != nullptr;
}

void VelkUITrialsList::openTrialScreen(const QString& scene)
{
    // These stores are filled before the scene is loaded: the participant list, for one, takes its
    // trial from the preferences when it starts.
    VelkTrialCreateManager::setPlayersPrefs(CurrentTrial);
    VelkTrialsManager::Instance().SetCurrentTrial(CurrentTrial);
    wizard().FromDisplayOwnEvents = m_ownMode;
    // A hub that was left through the menu must not draw the next screen back to it.
    wizard().FromCreatePrivateTrial = false;
    wizard().FromCreatePublicTrial = false;
    scenes().load(scene);
}

void VelkUITrialsList::OnClickParticipants(const QString& id)
{
    if (select(id))
        openTrialScreen(SceneNames::TRIAL_USER_LIST);
}

void VelkUITrialsList::OnClickResultats(const QString& id)
{
    if (select(id))
        openTrialScreen(SceneNames::TRIAL_RESULTS);
}

void VelkUITrialsList::OnClickTrophies(const QString& id)
{
    if (!select(id))
        return;
    // The right to add trophies opens the screen whatever the status of the trophy list; for
    // others it depends on that status and on whether they take part.
    if (CurrentTrial.user_trial.add_trophies_permitted ||
        isOpenTo(CurrentTrial.trophies_list_status, CurrentTrial.participating))
        openTrialScreen(SceneNames::TRIAL_USER_MEDALS);
    else
        PanelNoPublicInfo.show();
}

void VelkUITrialsList::OnClickCommuniquer(const QString& id)
{
    if (select(id))
        openTrialScreen(SceneNames::COMMUNICATE);
}

void VelkUITrialsList::OnClickModifier(const QString& id)
{
    if (!select(id))
        return;
    wizard().SetCurrentTrial(CurrentTrial);
    openTrialScreen(CurrentTrial.private_event ? SceneNames::TRIAL_CREATE_PRIVATE : SceneNames::TRIAL_CREATE);
}

void VelkUITrialsList::onClickTrialCreate()
{
    auto& holder = wizard();
    holder.FromDisplayOwnEvents = m_ownMode;
    if (!m_ownMode)
        return scenes().load(SceneNames::TRIAL_CREATE_ACCUEIL);
    if (holder.DisplayPrivateEvents) {
        holder.setupNewPrivateTrial();
        scenes().load(SceneNames::TRIAL_CREATE_PRIVATE);
    } else {
        holder.clearCurrentTrial();
        scenes().add(SceneNames::TRIAL_CREATE_OFFER);
    }
    holder.creation = true;
}

void VelkUITrialsList::onClickMainButton(const QString& id)
{
    if (!select(id))
        return;
    // `select` has just found this row, so the pointer is not null.
    switch (row(id)->offer) {
    case PanelTrial::Offer::SeeTrophy:
        return OnClickVoirMonTrophee();
    case PanelTrial::Offer::AlreadyIn:
        return PanelDejaParticipant.show();
    case PanelTrial::Offer::RecoverTrophy:
        return OnClickRetrieveTrophy();
    case PanelTrial::Offer::AccessTrophy:
        return OnClickAccessTrophy();
    case PanelTrial::Offer::Join:
        return OnClickJeParticipe();
    }
}

void VelkUITrialsList::OnClickVoirMonTrophee()
{
    const auto& collection = VelkUser::Instance().EventList;
    // A trial without races has its result under its own id. The results of an event belong to its
    // races, so those are read first.
    if (const auto found = std::ranges::find(collection, CurrentTrial.id, &VelkEvent::trialId);
        found != collection.end())
        return openViewer(*found);
    findRaceResults(CurrentTrial.id, "OnClickVoirMonTrophee",
                    [](const QList<VelkEventPtr>& results) { std::ranges::for_each(results, openViewer); });
}

void VelkUITrialsList::OnClickJeParticipe()
{
    finishTutorial();
    withCode([this] {
        // The id is copied when the form opens, since `CurrentTrial` may be another trial by the
        // time the outcome arrives.
        const auto done = [this, id = CurrentTrial.id](const RegistrationOutcome& outcome) {
            registrationMeCallBack(id, outcome);
        };
        openRegistrationForm(this, registrationFor(CurrentTrial, RegistrationMode::MeRegistration, done));
    });
}

void VelkUITrialsList::registrationMeCallBack(const QString& id, const RegistrationOutcome& outcome)
{
    if (outcome.success) {
        // Both fields change together: `offer` drives the caption and the main button,
        // `participating` the check in `OnClickTrophies`.
        change(id, [](PanelTrial& row) {
            row.offer = PanelTrial::Offer::AlreadyIn;
            row.Trial.participating = true;
        });
        m_registrationDone.show(outcome.participant.bib_number);
    }
    closeFormOrShowResult(outcome);
}

void VelkUITrialsList::OnClickAutreParticipant(const QString& id)
{
    // This registers someone else, so the row's offer stays as it is, and the form closes whatever
    // the outcome.
    const auto done = [this](const RegistrationOutcome& outcome) {
        if (outcome.success)
            m_registrationDone.show(outcome.participant.bib_number);
        closeRegistrationForm();
    };
    if (select(id))
        withCode([this, done] {
            openRegistrationForm(this,
                                 registrationFor(CurrentTrial, RegistrationMode::OtherParticipant, done));
        });
}

void VelkUITrialsList::OnClickOuiInscriptionAutreEpreuve()
{
    hideBlocsPanel();
    // The copy keeps the argument apart from `CurrentTrial`, which `select` overwrites while the
    // id is still in use.
    OnClickAutreParticipant(QString(CurrentTrial.id));
}

void VelkUITrialsList::OnClickRetrieveTrophy()
{
    // Set before the form opens, because `registrationMeRetrieveCallBack` reads the teams from it.
    VelkUser::Instance().trialToRecoverTrophy = CurrentTrial;
    withCode([this] {
        auto form =
            registrationFor(CurrentTrial, RegistrationMode::MeRegistration, registrationMeRetrieveCallBack);
        form.rankOn = true;
        openRegistrationForm(this, form);
    });
}

void VelkUITrialsList::OnClickAccessTrophy()
{
    VelkUser::Instance().trialToRecoverTrophy = CurrentTrial;
    withCode([] { scenes().add("UserTrophyRecover"); });
}

void VelkUITrialsList::withCode(Action action)
{
    if (!CurrentTrial.limited_registration)
        return action();
    m_afterCode = std::move(action);
    codeBloc.clear();
    panelCodeEvent.show();
}

void VelkUITrialsList::onConfirmBlocCodeEvent()
{
    panelCodeEvent.hide();
    // The comparison is exact, so "ab12" does not pass for "AB12", and a trial whose code is empty
    // accepts none, not even an empty field.
    if (!CurrentTrial.code.isEmpty() && codeBloc.text() == CurrentTrial.code && m_afterCode)
        m_afterCode();
    else
        PanelNoEventWithThisCode.show();
}

void VelkUITrialsList::onClickDustbin(const QString& id)
{
    if (!m_ownMode || !select(id))
        return;
    PanelSupression.setText(CurrentTrial.event_name);
    PanelSupression.show();
}

void VelkUITrialsList::onConfirmSuppression()
{
    PanelSupression.hide();
    onClickDeletePrivateTrial(CurrentTrial.id);
}

void VelkUITrialsList::onClickDeletePrivateTrial(const QString& id)
{
    const auto isDeleted = [id](const VelkTrialsData& trial) { return trial.id == id; };
    // The wizard's list is updated under the wizard's own lifetime, so the trial leaves it even if
    // this screen has closed. Own mode fills its rows from that list, and a trial left there would
    // come back at the next opening.
    accepted(VelkTrialCreateAPIClient::Instance().DeleteTrial(accessToken(), id))
        .then(&wizard(), [isDeleted](const auto&) { wizard().UserOwnTrials.removeIf(isDeleted); })
        .then(
            this,
            [this, isDeleted](const auto&) {
                iTrialList.removeIf([&](const PanelTrial& row) { return isDeleted(row.Trial); });
                noTrial.setShown(iTrialList.all().isEmpty());
                scrollViewObject.scrollToTop();
            },
            [this, id](const Failure& error) {
                reportFailure(error, this, "onClickDeletePrivateTrial",
                              [this, id] { onClickDeletePrivateTrial(id); });
                showRefusal(m_notDeleted, error);
            });
}

} // namespace velk
