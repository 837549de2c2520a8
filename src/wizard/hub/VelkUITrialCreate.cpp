#include "wizard/hub/VelkUITrialCreate.h"

#include "backend/call/Refusal.h"
#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "trophy/state/TrialHelper.h"
#include "trophy/state/VelkTrialsManager.h"
#include "wizard/section/SectionDownloads.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {
namespace {

using Texts = VelkParameters;

const SceneRegistration<VelkUITrialCreate> scene(SceneNames::TRIAL_CREATE, "wizard/hub/EventHub.qml");

QString readyText(int mails)
{
    if (mails <= 0)
        return translate("HubReadyNoMails");
    return Texts::EVENT_READY_MAILS_TEXT_1 + QString::number(mails) +
           (mails == 1 ? Texts::EVENT_READY_MAILS_TEXT_2b_PUBLIC : Texts::EVENT_READY_MAILS_TEXT_2_PUBLIC);
}

QString launchedText(int mails)
{
    if (mails <= 0)
        return translate("HubLaunchedNoMails");
    return Texts::EVENT_COMPLETE_MAILS_TEXT_1 + QString::number(mails) +
           (mails == 1 ? Texts::EVENT_COMPLETE_MAILS_TEXT_2b_PUBLIC
                       : Texts::EVENT_COMPLETE_MAILS_TEXT_2_PUBLIC);
}

void logFailure(const Failure& error)
{
    log::error("VelkUITrialCreate | error : " + error.message());
}

} // namespace

void VelkUITrialCreate::start()
{
    auto& holder = wizard();
    holder.ResetPreviousScenes();
    holder.currentChildTrialNum = VelkTrialCreateManager::theEvent;
    holder.FromCreatePrivateTrial = false;
    holder.FromCreatePublicTrial = true;
    formTitle.setText(holder.creation ? "Créer un évènement" : "Modifier un évènement");
    showSummary(*holder.currentTrial);
}

void VelkUITrialCreate::showSummary(const VelkTrialsData& event)
{
    txtName.setText(event.event_name);
    formSubTitle.setText(event.event_name);
    txtDate.setText(VelkUIHelp::GetDate(event.date));
    txtTrials.setText(event.children_trials_count == 0 ? "Unique"
                                                       : QString::number(event.children_trials_count));
    if (event.id.isEmpty()) {
        txtInvites.setText("0");
    } else {
        GetPreUsersCount(event.id);
        GetCommunicationStatus(event.id);
    }
    txtSponsor.setText(event.sponsor.name);
    txtAdress.setText(event.city);
    showOrganiserCount(this, txtOrganizers, event.id);
    txtVisibility.setText(event.is_public ? "Visible par tous" : "Avec code d'accès");
    txtCG.setText(event.terms_and_conditions_url.isEmpty() ? "Absentes" : "Présentes");

    if (event.launched_trial.id.isEmpty())
        return;
    LaunchTrialButton.hide();
    LaunchedTrialPanel.setText(
        translate("HubLaunchedOn").replace("<date>", VelkUIHelp::GetDate(event.launched_trial.date)));
    LaunchedTrialPanel.show();
}

void VelkUITrialCreate::GetPreUsersCount(const QString& trialId)
{
    accepted(VelkTrialCreateAPIClient::Instance().GetPreUsersCount(accessToken(), trialId))
        .then(
            this, [this](const auto& reply) { txtInvites.setText(QString::number(reply.data)); }, logFailure);
}

void VelkUITrialCreate::GetCommunicationStatus(const QString& trialId)
{
    const auto show = [this](const VelkPreUsersCountResponse& reply) {
        txtInvitations.setText(QStringList{"Aucun", "Sélection partielle", "Tous"}.value(reply.data));
    };
    accepted(VelkTrialCreateAPIClient::Instance().GetCommunicationStatut(accessToken(), trialId))
        .then(this, show, logFailure);
}

void VelkUITrialCreate::open(const QString& section) const
{
    wizard().NavigateForward(sceneName(), section);
}

void VelkUITrialCreate::onClickEpreuves()
{
    const bool several = wizard().currentTrial->children_trials_count > 1;
    open(several ? SceneNames::TRIAL_CREATE_LIST_EPREUVE : SceneNames::TRIAL_CREATE_EPREUVE);
}

void VelkUITrialCreate::onClickInvitations()
{
    wizard().invitationReshow = false;
    open(SceneNames::TRIAL_CREATE_INVITES);
}

void VelkUITrialCreate::onClickMedalCreation()
{
    if (!TrialHelper::IsCustomMedalAllowed(wizard().currentTrial->app_services))
        return BlocCustomNotAllowed.show();
    auto& preferences = service<Preferences>();
    preferences.setText(PreferenceKeys::PREVIOUS_MEDALCREATE_SCENE, sceneName());
    preferences.setText(PreferenceKeys::PREVIOUS_MEDALCREATE_ADDITIVE_SCENE, "");
    preferences.setText(PreferenceKeys::PREVIOUS_SCENE, sceneName());
    scenes().load(SceneNames::TRIAL_CREATE_MEDAL_CREATION);
}

void VelkUITrialCreate::onClickMedalDistribution()
{
    const VelkTrialsData& event = *wizard().currentTrial;
    VelkTrialCreateManager::setPlayersPrefs(event);
    VelkTrialsManager::Instance().SetCurrentTrial(event);
    scenes().load(SceneNames::TRIAL_RESULTS);
}

void VelkUITrialCreate::setBusy(bool busy) const
{
    loadingCircle.setShown(busy);
    PanelCroixGrise.setShown(!busy);
}

void VelkUITrialCreate::LaunchTrial(bool launch)
{
    if (loadingCircle.shown())
        return;
    const QString eventId = wizard().currentTrial->id;
    if (eventId.isEmpty())
        return BlocEventIncomplet.show();
    setBusy(true);
    BlocEventMail.hide();
    launchingLoader.setShown(launch);
    accepted(VelkTrialCreateAPIClient::Instance().LaunchTrial(
                 accessToken(), {.launch = launch, .send_mails = true}, eventId))
        .always(this,
                [this] {
                    setBusy(false);
                    launchingLoader.hide();
                })
        .then(
            this,
            [this, launch](const VelkLaunchTrialResponse& reply) {
                showLaunchOutcome(launch, reply.data.mails_sent_count);
            },
            [this](const Failure&) { BlocEventIncomplet.show(); });
}

void VelkUITrialCreate::showLaunchOutcome(bool launched, int mails) const
{
    const ui::Label& popup = launched ? BlocEventComplet : BlocEventMail;
    popup.setText(launched ? launchedText(mails) : readyText(mails));
    popup.show();
}

void VelkUITrialCreate::onClickEventCompleteContinue()
{
    if (loadingCircle.shown())
        return;
    BlocEventComplet.hide();
    clickReturnCallback(true);
}

void VelkUITrialCreate::onClickDustbin()
{
    if (wizard().currentTrial->id.isEmpty())
        clickReturnCallback(true);
    else
        PanelSupression.show();
}

void VelkUITrialCreate::DeleteTrial()
{
    if (loadingCircle.shown())
        return;
    setBusy(true);
    VelkTrialCreateAPIClient::Instance()
        .DeleteTrial(accessToken(), wizard().currentTrial->id)
        .always(this, [this] { setBusy(false); })
        .then(
            this, [this](const VelkEmptyResponse& reply) { clickReturnCallback(reply.is_success); },
            logFailure);
}

void VelkUITrialCreate::clickReturnCallback(bool success)
{
    if (!success)
        return;
    auto& holder = wizard();
    holder.FromCreatePrivateTrial = false;
    holder.FromCreatePublicTrial = false;
    if (!holder.FromDisplayOwnEvents)
        return scenes().load(SceneNames::TRIAL_LIST);

    PanelSupression.hide();
    setBusy(true);
    holder.findOwnEvents(false).then(
        this,
        [](bool found) { scenes().load(found ? SceneNames::TRIAL_LIST : SceneNames::TRIAL_CREATE_ACCUEIL); },
        [this](const Failure& error) {
            setBusy(false);
            reportFailure(error, this, "clickReturnCallback", [this] { clickReturnCallback(true); });
        });
}

} // namespace velk
