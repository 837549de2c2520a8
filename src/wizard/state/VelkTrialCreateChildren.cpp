/*
 * Adds, creates and deletes the trials of the current event, keeping `ChildsTrial` and the event's
 * count in step with the back end. New trials are drafted, put in the list and then sent through
 * save(). Coroutines await each reply that the next step depends on. The event needs an id before
 * trials are added, because their drafts carry it as their parent.
 */
#include "wizard/state/VelkTrialCreateManager.h"

#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/state/VelkConnectionManager.h"
#include "trophy/state/VelkTrialsManager.h"
#include "wizard/state/SaveOutcome.h"
#include "wizard/state/TrialDrafts.h"

namespace velk {

VelkTrialsData VelkTrialCreateManager::getNewChildTrial(int numToDuplicate) const
{
    const VelkTrialsData& event = *currentTrial;
    const int order = int(ChildsTrial.size()) + 1;
    // value() gives null for an index outside the list, `theEvent` (-1) included.
    if (const TrialPtr source = ChildsTrial.value(numToDuplicate))
        return drafts::copyOfTrial(*source, event, source->name + "-bis", order);
    // The first trial takes over the event's settings, later ones start blank: an event "Marathon"
    // brought from none to three gets "Marathon", "<Nouvelle épreuve 2>" and "<Nouvelle épreuve
    // 3>".
    if (ChildsTrial.isEmpty())
        return drafts::copyOfTrial(event, event, event.name.isEmpty() ? "<Nouvelle épreuve 1>" : event.name,
                                   order);
    return drafts::blankTrial(event, order);
}

Promise<bool> VelkTrialCreateManager::DuplicateChildTrial(int numChildToDuplicate)
{
    if (currentTrial->id.isEmpty())
        return notSent();
    ChildsTrial << std::make_shared<EditedTrial>(getNewChildTrial(numChildToDuplicate));
    return save(ChildsTrial.last());
}

Promise<bool> VelkTrialCreateManager::createMissingTrials(int count)
{
    if (currentTrial->id.isEmpty())
        return notSent();
    // Trials that the back end has but whose list has not come would be made a second time.
    if (currentTrial->children_trials_count >= 2 && ChildsTrial.isEmpty())
        return count <= currentTrial->children_trials_count ? saved() : notSent();
    // Drafts left without id by a failed creation count here, so they are sent again and not
    // doubled.
    while (ChildsTrial.size() < count)
        ChildsTrial << std::make_shared<EditedTrial>(getNewChildTrial(theEvent));
    const Promise<bool> done;
    createInOrder({VelkUser::Instance().session()}, ChildsTrial, done);
    return done;
}

/// One at a time, since the back end numbers trials as they arrive.
Routine VelkTrialCreateManager::createInOrder(Owner, QList<TrialPtr> trials, Promise<bool> done)
{
    // The coroutine holds its own copy of the list, so changes to `ChildsTrial` during a wait do
    // not disturb the loop.
    for (const TrialPtr& trial : trials) {
        if (!trial->id.isEmpty())
            continue;
        const Promise<bool> creating = save(trial);
        co_await creating;
        if (!creating.value())
            co_return done.resolve(false);
    }
    done.resolve(true);
}

Promise<bool> VelkTrialCreateManager::deleteChildTrial(const TrialPtr& trial)
{
    const Promise<bool> done;
    deleteThenTidy({VelkUser::Instance().session()}, trial, done);
    return done;
}

// Takes the trial by value, since a reference might point to the list slot that remove() erases.
Routine VelkTrialCreateManager::deleteThenTidy(Owner, TrialPtr trial, Promise<bool> done)
{
    const TrialPtr event = currentTrial;
    // A last trial is only ever folded, never dropped with its data.
    Promise<bool> step = ChildsTrial.size() > 1 ? remove(trial) : saved();
    co_await step;
    // If another event was opened during the wait, `ChildsTrial` is no longer this event's and
    // must not be renumbered or folded.
    if (!step.value() || event != currentTrial)
        co_return done.resolve(step.value());

    // With the second of three trials deleted, the third gets order 2. These updates are not
    // awaited, so the answer tells of the deletion alone.
    if (ChildsTrial.size() != 1) {
        for (int index = 0; index < ChildsTrial.size(); ++index) {
            ChildsTrial[index]->order = index + 1;
            UpdateTrial(index);
        }
        co_return done.resolve(true);
    }

    // The event is stored with the folded settings before the trial goes. In the reverse order, a
    // failed save would leave the back end without them.
    const TrialPtr last = ChildsTrial.first();
    CopyUniqueChildInCurrentTrial();
    step = save(event);
    co_await step;
    if (step.value()) {
        step = remove(last);
        co_await step;
    }
    done.resolve(step.value());
}

Promise<bool> VelkTrialCreateManager::remove(const TrialPtr& trial)
{
    if (trial->id.isEmpty())
        return ChildsTrial.removeOne(trial) ? saved() : notSent();
    const auto request = VelkTrialCreateAPIClient::Instance().DeleteTrial(accessToken(), trial->id);
    // The event is captured at sending, so a late reply lowers the count of the right one even
    // after a switch.
    return saveOutcome(request, [this, trial, event = currentTrial](const VelkEmptyResponse&) {
        ChildsTrial.removeOne(trial);
        --event->children_trials_count;
        VelkTrialsManager::Instance().forgetChildren(event->id);
        return saved();
    });
}

void VelkTrialCreateManager::CopyUniqueChildInCurrentTrial()
{
    if (ChildsTrial.size() == 1)
        drafts::foldInto(*currentTrial, *ChildsTrial.first());
}

} // namespace velk
