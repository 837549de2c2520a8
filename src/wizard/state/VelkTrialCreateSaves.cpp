/*
 * Sends records to the back end and writes the replies into the same objects. save() chooses
 * creation or update by the record's id, and holds back a save made while a creation is pending.
 * New trial types and sponsors are stored first, then attached to their trials and saved along the
 * same path. The save counter and the pending creation in each EditedTrial keep replies from
 * undoing newer edits and records from being created twice.
 */
#include "wizard/state/VelkTrialCreateManager.h"

#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/state/VelkConnectionManager.h"
#include "trophy/state/VelkTrialsManager.h"
#include "wizard/state/SaveOutcome.h"
#include "wizard/state/TrialDrafts.h"

namespace velk {
namespace {

constexpr int sponsorLogoPosition = 2;

VelkTrialCreateAPIClient& client()
{
    return VelkTrialCreateAPIClient::Instance();
}

// The parent's id is read before the assignment replaces it. An EditedTrial keeps its save counter
// and pending creation, which are not part of VelkTrialsData.
void take(VelkTrialsData& trial, const VelkTrialsData& stored)
{
    VelkTrialsManager::Instance().forgetChildren(trial.parent_trial_id);
    trial = stored;
}

} // namespace

Promise<bool> VelkTrialCreateManager::save(const TrialPtr& trial)
{
    // A creation that settled without success has left the id empty, so the record is created
    // afresh; after a success it is updated.
    if (!trial->m_creation || trial->m_creation->settled())
        return trial->id.isEmpty() ? *(trial->m_creation = create(trial)) : update(trial);

    // Sending it again now would create it twice. The reply will replace the record, so its newer values
    // are kept aside, and then joined with what the back end has given it.
    const Promise<bool> outcome;
    trial->m_creation->always(this, [this, trial, outcome, newer = VelkTrialsData(*trial)]() mutable {
        // If "A" is renamed "B" during its creation, the reply brings an id and "A"; the record
        // ends with that id and "B", and an update follows. A code typed meanwhile wins over the
        // one received.
        newer.id = trial->id;
        newer.user_trial = trial->user_trial;
        if (newer.code.isEmpty())
            newer.code = trial->code;
        take(*trial, newer);
        save(trial).then(nullptr, [outcome](bool stored) { outcome.resolve(stored); });
    });
    return outcome;
}

Promise<bool> VelkTrialCreateManager::create(const TrialPtr& trial)
{
    VelkTrialCreateItem body = drafts::getTrialBody(*trial);
    // True for the first trial of the list alone. With an empty list value(0) is null, so an event
    // gives false.
    body.parent_to_child = ChildsTrial.value(0) == trial;
    return whenStored(client().CreateTrial(accessToken(), body),
                      [this, trial, event = currentTrial](const VelkTrialsData& stored) {
                          // Set aside because take() overwrites the record, and the body carried
                          // no teams. They go in a request of their own once there is an id, and
                          // its outcome does not alter this one's.
                          const QList<VelkTeam> teams = trial->teams;
                          take(*trial, stored);
                          if (trial != event)
                              ++event->children_trials_count;
                          // A reply that arrives after a switch to another event must not
                          // overwrite the preferences or flag of the new flow.
                          if (event == currentTrial) {
                              setPlayersPrefs(stored);
                              recorded = true;
                          }
                          if (!teams.isEmpty())
                              storeTeams(trial, teams);
                          return saved();
                      });
}

Promise<bool> VelkTrialCreateManager::storeTeams(const TrialPtr& trial, QList<VelkTeam> teams)
{
    if (trial->id.isEmpty())
        return notSent();
    for (VelkTeam& team : teams)
        team.trial_id = trial->id;
    return saveOutcome(client().CreateUpdateDeleteTrialTeams(accessToken(), trial->id, {teams}),
                       [trial](const VelkTeamsResponse& reply) {
                           // The reply carries the ids given to new teams; without them the next
                           // save would send nil ids again.
                           trial->teams = reply.data;
                           VelkTrialsManager::Instance().forgetChildren(trial->parent_trial_id);
                           return saved();
                       });
}

Promise<bool> VelkTrialCreateManager::update(const TrialPtr& trial)
{
    const auto request = client().UpdateTrial(accessToken(), drafts::getTrialBody(*trial), trial->id);
    // With saves 1 and 2 under way, the reply to 1 finds the counter at 2 and is not taken; the
    // reply to 2 is.
    return whenStored(request, [trial, number = ++trial->m_savesSent](const VelkTrialsData& stored) {
        // The reply to an earlier save must not undo a later one.
        if (number == trial->m_savesSent)
            take(*trial, stored);
        else
            VelkTrialsManager::Instance().forgetChildren(trial->parent_trial_id);
        return saved();
    });
}

Promise<bool> VelkTrialCreateManager::saveEventAndTrials(const std::function<void(VelkTrialsData&)>& change)
{
    // `change` must bear repeated calls: three trials and the event make four calls and four
    // saves.
    for (const TrialPtr& trial : std::as_const(ChildsTrial)) {
        change(*trial);
        save(trial);
    }
    change(*currentTrial);
    return save(currentTrial);
}

Promise<bool> VelkTrialCreateManager::createTrialType(const TrialPtr& trial)
{
    const TrialTypeItem& type = trial->trial_type;
    if (!type.id.isEmpty())
        return save(trial);
    const VelkTrialTypeCreateBody body{
        type.name,   type.format, type.result_assignment_mode, type.highest_score_wins, 1,
        type.prefix, type.suffix};
    // The type comes first because the trial's body refers to it by id alone.
    return whenStored(client().CreateTrialType(accessToken(), body),
                      [this, trial](const TrialTypeItem& stored) {
                          trial->trial_type = stored;
                          return save(trial);
                      });
}

Promise<bool> VelkTrialCreateManager::createSponsor(const QString& name, const QString& url)
{
    return attachSponsor(client().CreateSponsor(accessToken(), {name, url, sponsorLogoPosition}));
}

Promise<bool> VelkTrialCreateManager::updateSponsor(const QString& name, const QString& url,
                                                    const QString& sponsorId)
{
    return attachSponsor(client().UpdateSponsor(accessToken(), {name, url, sponsorLogoPosition}, sponsorId));
}

Promise<bool> VelkTrialCreateManager::attachSponsor(const Promise<VelkSponsorResponse>& request)
{
    // Both are fixed at sending, so moving to another trial before the reply does not redirect the
    // sponsor. There are followers only when the event itself is being edited.
    const TrialPtr target = editedTrial();
    const QList<TrialPtr> followers = target == currentTrial ? ChildsTrial : QList<TrialPtr>();
    return whenStored(request, [this, target, followers](const Sponsor& sponsor) {
        target->sponsor = sponsor;
        const Promise<bool> outcome = save(target);
        for (const TrialPtr& trial : followers) {
            trial->sponsor = sponsor;
            save(trial);
        }
        return outcome;
    });
}

Promise<bool> VelkTrialCreateManager::createOrUpdateUserTrial(const VelkUserTrialCreateBody& userTrial,
                                                              const QString& trialId)
{
    return whenStored(client().CreateUserTrial(accessToken(), userTrial, trialId),
                      [](const VelkUserTrial&) { return saved(); });
}

} // namespace velk
