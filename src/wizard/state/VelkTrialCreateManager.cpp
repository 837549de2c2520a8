/*
 * Keeps the state that the wizard's screens share: the open event, its trials, the back stack and
 * the preferences written for other screens. Opening an event puts new record objects in place
 * instead of overwriting the old ones. A reply still on its way therefore writes to the record it
 * was sent for, and comparing pointers shows whether the event has changed since. When the opened
 * event has two or more trials, their list is read separately and arrives later.
 */
#include "wizard/state/VelkTrialCreateManager.h"

#include "backend/call/Refusal.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Scenes.h"
#include "wizard/state/TrialDates.h"
#include "wizard/state/TrialDrafts.h"

namespace velk {

void VelkTrialCreateManager::SetCurrentTrial(const VelkTrialsData& _currentTrial)
{
    // Copied before the clearing, as the argument may refer to a record that clearing releases.
    const auto event = std::make_shared<EditedTrial>(_currentTrial);
    clearCurrentTrial();
    currentTrial = event;
    if (event->children_trials_count >= 2)
        GetChildsTrials();
}

// Resets the event, its trials and the flow's two flags, but not the back stack, the organiser's
// own events, the medal or the prices.
void VelkTrialCreateManager::clearCurrentTrial()
{
    m_childrenLoad.renew();
    childrenRead = Promise<VelkTrialsResponse>::resolved({});
    ChildsTrial.clear();
    currentChildTrialNum = theEvent;
    currentTrial = std::make_shared<EditedTrial>(drafts::blankEvent(false));
    creation = false;
    recorded = false;
}

void VelkTrialCreateManager::setupNewPrivateTrial()
{
    clearCurrentTrial();
    currentTrial->private_event = true;
}

void VelkTrialCreateManager::GetChildsTrials()
{
    // Until the reply comes, the list is empty although the event may count two trials or more;
    // createMissingTrials takes that pair to mean that the trials are not known yet.
    ChildsTrial.clear();
    QObject* load = m_childrenLoad.renew();
    childrenRead = accepted(VelkTrialsAPIClient::Instance().GetChildsTrials(
        accessToken(), {.open_trials = true}, currentTrial->id, true));
    childrenRead.then(
        load,
        [this](const VelkTrialsResponse& reply) {
            for (const VelkTrialsData& trial : reply.data)
                ChildsTrial << std::make_shared<EditedTrial>(trial);
        },
        [this, load](const Failure& error) {
            // Running the read again replaces `childrenRead`, so whoever waits on the failed
            // promise has to fetch the new one.
            reportFailure(error, load, "GetChildsTrials", [this] { GetChildsTrials(); });
        });
}

Promise<bool> VelkTrialCreateManager::findOwnEvents(bool privateEvents)
{
    // Rejected when the request fails, unlike the promises of the saves, which keeps "no events"
    // distinct from "no answer".
    const Promise<bool> found;
    accepted(VelkTrialsAPIClient::Instance().GetTrials(accessToken(), {.own_trials = true}, true))
        .then(
            VelkUser::Instance().session(),
            [this, found, privateEvents](const VelkTrialsResponse& reply) {
                QList<VelkTrialsData> events = reply.data;
                events.removeIf(
                    [=](const VelkTrialsData& event) { return event.private_event != privateEvents; });
                // Without a match, the former list and display flags stay as they were, so callers
                // must go by the promise.
                if (!events.isEmpty()) {
                    UserOwnTrials = events;
                    DisplayOwnTrials = true;
                    DisplayPrivateEvents = privateEvents;
                }
                found.resolve(!events.isEmpty());
            },
            [found](const Failure& error) { found.reject(error); });
    return found;
}

void VelkTrialCreateManager::setPlayersPrefs(const VelkTrialsData& trial)
{
    using Keys = VelkParameters;
    auto& preferences = service<Preferences>();
    preferences.setText(Keys::TrialId, trial.id);
    preferences.setText(Keys::TrialEventName, trial.event_name);
    preferences.setText(Keys::TrialName, trial.name);
    preferences.setFlag(Keys::InputResultsPermitted, trial.user_trial.input_results_permitted);
    preferences.setFlag(Keys::AddTrophiesPermitted, trial.user_trial.add_trophies_permitted);
    preferences.setFlag(Keys::AddUserPermitted, trial.user_trial.add_users_permitted);
    preferences.setFlag(Keys::SuperAdmin, trial.user_trial.super_admin);
    preferences.setFlag(Keys::Participating, trial.participating);
    preferences.setInteger(Keys::ResultsStatut, trial.results_status);
    preferences.setInteger(Keys::ParticipantListStatut, trial.participants_list_status);
    preferences.setInteger(Keys::TrophiesListStatut, trial.trophies_list_status);
    preferences.setText(Keys::Prefix, trial.trial_type.prefix);
    preferences.setText(Keys::Suffix, trial.trial_type.suffix);
    preferences.setText(Keys::ResultFormat, trial.trial_type.format);
    // This is text in the current language, or empty if the date does not read; it cannot serve as
    // a stored date.
    preferences.setText(Keys::TrialDate, spelledDate(trial.date));
    preferences.setInteger(Keys::TrialChildsCount, trial.children_trials_count);
}

void VelkTrialCreateManager::NavigateForward(const QString& fromScene, const QString& toScene)
{
    PreviousScenes << fromScene;
    scenes().load(toScene);
}

void VelkTrialCreateManager::NavigateBackward()
{
    if (PreviousScenes.isEmpty())
        return;
    // After going from A to B and from B to C, two calls load B, then A. An empty name leads to
    // the trial list.
    const QString previous = PreviousScenes.takeLast();
    scenes().load(previous.isEmpty() ? VelkParameters::TRIAL_LIST : previous);
}

ItemPrice* VelkTrialCreateManager::priceOf(const QString& designation)
{
    // Designations must match to the letter, accents included, or the result is null. The pointers
    // lead to members of this manager, so callers can change prices through them and must not
    // delete them.
    const QHash<QString, ItemPrice*> prices{
        {"Médaille Création", &creationPrice}, {"Médaille Custom", &customPrice},
        {"Médaille Standard", &standardPrice}, {"Option Sérénité", &serenitePrice},
        {"Option Gravure", &gravurePrice},     {"Médaille Suppl.", &supplPrice}};
    return prices.value(designation);
}

} // namespace velk
