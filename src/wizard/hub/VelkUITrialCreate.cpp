/*
 * Fills the summary of a public event and opens its sections. start() lets the base set up the
 * wizard, then showSummary() writes what the current trial already holds and requests the rest,
 * which arrives later in its own labels. Most sections open through the wizard's forward
 * navigation, while the medal designer and the results need their state handed over first.
 */
#include "wizard/hub/VelkUITrialCreate.h"

#include "backend/call/Refusal.h"
#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkConnectionManager.h"
#include "platform/device/Log.h"
#include "trophy/state/TrialHelper.h"
#include "wizard/hub/HandOver.h"
#include "wizard/section/SectionDownloads.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrialCreate> scene(SceneNames::TRIAL_CREATE, "wizard/hub/EventHub.qml");

// Shared by the two reads of the summary. Their failure is only logged: the label concerned keeps
// its text and the rest of the hub goes on working.
void logFailure(const Failure& error)
{
    log::error("VelkUITrialCreate | error : " + error.message());
}

} // namespace

void VelkUITrialCreate::start()
{
    // Must come first, as it resets the back stack and selects the event itself before anything is
    // shown.
    HubScreen::start();
    formTitle.compose(translation(wizard().creation ? "HubCreateTitle" : "HubEditTitle"));
    showSummary(*wizard().currentTrial);
}

void VelkUITrialCreate::showSummary(const VelkTrialsData& event)
{
    txtName.setText(event.event_name);
    formSubTitle.setText(event.event_name);
    txtDate.compose([date = event.date] { return VelkUIHelp::GetShownDate(date); });
    // Zero is worded as a single trial, while other counts are shown as they are: 0 gives
    // HubSingleTrial, 4 gives "4".
    txtTrials.compose([count = event.children_trials_count] {
        return count == 0 ? translate("HubSingleTrial") : QString::number(count);
    });
    // An event that is not saved yet has no id to ask the server about, so the number of guests is
    // written directly as 0.
    if (event.id.isEmpty()) {
        txtInvites.setText("0");
    } else {
        GetPreUsersCount(event.id);
        GetCommunicationStatus(event.id);
    }
    txtSponsor.setText(event.sponsor.name);
    txtAdress.setText(event.city);
    showOrganiserCount(this, txtOrganizers, event.id);
    txtVisibility.compose(translation(event.is_public ? "HubPublic" : "HubWithCode"));
    txtCG.compose(
        translation(event.terms_and_conditions_url.isEmpty() ? "HubTermsAbsent" : "HubTermsPresent"));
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
        // The reply is an index into this list: 0 for none, 1 for some, 2 for all. value() returns
        // an empty string for an index outside it, and the label is then left blank.
        static const QStringList states{"HubMailsNone", "HubMailsSome", "HubMailsAll"};
        txtInvitations.compose(
            [state = states.value(reply.data)] { return state.isEmpty() ? "" : translate(state); });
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
    // The list is worth opening from two trials on; counts of 0 and 1 both lead to the page of the
    // single trial.
    const bool several = wizard().currentTrial->children_trials_count > 1;
    open(several ? SceneNames::TRIAL_CREATE_LIST_EPREUVE : SceneNames::TRIAL_CREATE_EPREUVE);
}

void VelkUITrialCreate::onClickInvitations()
{
    // Marks this as a fresh visit; the guests' screen sets the flag when it reloads itself after
    // an addition.
    wizard().invitationReshow = false;
    open(SceneNames::TRIAL_CREATE_INVITES);
}

void VelkUITrialCreate::onClickMedalCreation()
{
    if (!TrialHelper::IsCustomMedalAllowed(wizard().currentTrial->app_services))
        return BlocCustomNotAllowed.show();
    openMedalDesigner(sceneName());
}

void VelkUITrialCreate::onClickMedalDistribution()
{
    // The results screen works on the current trial, so it is set before the scene loads.
    makeCurrentTrial(*wizard().currentTrial);
    scenes().load(SceneNames::TRIAL_RESULTS);
}

} // namespace velk
