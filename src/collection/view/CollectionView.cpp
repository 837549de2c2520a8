/*
 * Runs what happens as a collection scene opens, and the registration that may follow. Two
 * coroutines meet on VelkUser's CheckingForNewTrophy: the first raises it and starts the trophy
 * check, the second waits for it to fall before asking for an invitation. The trial and
 * pre-registration in the reply stay in members, because the popup's buttons act on them later.
 * Joining goes by a direct request or by the form, and both end in registrationMeCallBack.
 */
#include "collection/view/CollectionView.h"

#include "account/state/RegistrationForm.h"
#include "backend/participants/VelkTrialUsersAPIClient.h"
#include "backend/participants/VelkTrialUsersAPIClientGeneric.h"
#include "backend/push/VelkPushNotification.h"
#include "backend/trials/VelkTrialHelper.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"

namespace velk {

void CollectionView::start()
{
    VelkParameters::Start().SetFirstScenePreference(sceneName());
    // The return path holds even when the file above could not be written.
    service<Preferences>().setText(VelkParameters::TrophyCollectionMode, sceneName());
    // Called before the invitation request so that CheckingForNewTrophy is already raised when
    // that coroutine first tests it; in the other order a popup could overtake the trophy check.
    showNewtrophy();
    GetLatestTrialInvitation();
    VelkPushNotification::Register();
}

Routine CollectionView::showNewtrophy()
{
    VelkUser& user = VelkUser::Instance();
    user.CheckingForNewTrophy = true;
    co_await until([&user] { return user.isCollectionComplete(); });
    user.CheckForNewTrophy();
}

Routine CollectionView::GetLatestTrialInvitation()
{
    VelkUser& user = VelkUser::Instance();
    co_await until([&user] { return !user.CheckingForNewTrophy && user.GetUserResultsDone; });
    const auto reply = VelkTrialUsersAPIClient::Instance().GetLatestTrialInvitation(accessToken());
    co_await reply;
    if (!reply.succeeded()) {
        log::error(sceneName() + " GetLatestTrialInvitation | error : " + reply.failure().message());
        co_return;
    }

    // Read and cleared in one step, so the prompt is offered once, and is used up even when an
    // invitation takes its place. A failed request has returned before this, leaving the flag for
    // the next opening.
    const bool askForCode = std::exchange(VelkParameters::Start().ShowEventCodePopup, false);
    if (reply.value().is_success && !reply.value().data.trial.id.isEmpty())
        showInvitation(reply.value().data);
    else if (askForCode)
        m_codePrompt.show();
}

void CollectionView::showInvitation(const VelkLatestTrialInvitationData& invitation)
{
    latestTrial = invitation.trial;
    latestPreUser = invitation.pre_trial_user;
    TxtNomEvent.setText(latestTrial.event_name);
    // The recipe holds its own copy of the date, so it can run after the reply is gone.
    TxtDateEvent.compose([date = latestTrial.date] { return VelkUIHelp::GetShownDate(date); });
    BlocInvitation.show();
}

void CollectionView::UnregisterForTrial()
{
    BlocInvitation.hide();
    // Asks again once the server has dropped this one, so that another pending invitation can take
    // its place.
    VelkTrialUsersAPIClient::Instance().UnregisterForTrial(latestPreUser.id).then(this, [this](const auto&) {
        GetLatestTrialInvitation();
    });
}

void CollectionView::OnClickSeeInvitedTrial()
{
    scenes().load(VelkParameters::TRIAL_LIST);
}

void CollectionView::OpenRegisterForTrialScene()
{
    BlocInvitation.hide();
    if (VelkTrialHelper::IsInfoNeeded(latestTrial))
        formatSceneRegistration(latestTrial, latestPreUser.bib_number);
    else
        joinInvitedTrial();
}

void CollectionView::joinInvitedTrial()
{
    const VelkTrialUserMeBody body{.bib_number = latestPreUser.bib_number, .conditions_accepted = true};
    accepted(VelkTrialUsersAPIClientGeneric::Instance().AddMeToTrial(latestTrial.id, body))
        .then(
            this,
            [this](const auto&) { registrationMeCallBack(true, {}, latestTrial.automatic_distribution); },
            [this](const Failure& error) {
                // A repeat sends only the request; the choice between form and direct joining is
                // not made again.
                reportFailure(error, this, "OpenRegisterForTrialScene", [this] { joinInvitedTrial(); });
                showRefusal(m_joinFailure, error);
            });
}

void CollectionView::RegisterWithCode()
{
    m_codePrompt.findEvent([this](const VelkTrialsData& trial) { formatSceneRegistration(trial, {}); });
}

void CollectionView::formatSceneRegistration(const VelkTrialsData& trial, const QString& bibNumber)
{
    RegistrationConfiguration form =
        registrationFor(trial, RegistrationMode::MeRegistration, [this](const RegistrationOutcome& outcome) {
            registrationMeCallBack(outcome.success, outcome.participant.bib_number,
                                   outcome.result.has_value());
        });
    form.bibNumber = bibNumber;
    // The trial's own label wins, then this view's wording; if both are empty the form receives an
    // empty text.
    if (form.bibLabel.isEmpty())
        form.bibLabel = wording().bibLabel;
    if (form.teamLabel.isEmpty())
        form.teamLabel = wording().teamLabel;
    openRegistrationForm(this, form);
}

void CollectionView::registrationMeCallBack(bool success, const QString& bibNumber, bool resultCreated)
{
    // With the bib number "42" the popup shows bibNote, with none it shows registered.
    if (success)
        m_registrationDone.show(bibNumber, bibNumber.isEmpty() ? wording().registered : wording().bibNote);
    // Opening the view again finds the new trophy.
    if (resultCreated)
        scenes().load(sceneName());
    else
        closeRegistrationForm();
}

} // namespace velk
