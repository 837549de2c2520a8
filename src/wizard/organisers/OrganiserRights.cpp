/*
 * Gives and withdraws organisers' rights on a trial. grant() returns a promise at once, while the
 * coroutine saves, grants and withdraws in turn and then resolves it.
 */
#include "wizard/organisers/OrganiserRights.h"

#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/state/VelkConnectionManager.h"
#include "wizard/state/SaveOutcome.h"

namespace velk::organisers {
namespace {

// The arguments are taken by value so that they live in the coroutine's frame; references could
// dangle once it is suspended.
Routine grantInOrder(Owner, TrialPtr trial, VelkUserTrialCreateBody rights, QString replacedId,
                     Promise<bool> done)
{
    // Rights need a trial id, so an unsaved trial is saved first.
    Promise<bool> step = trial->id.isEmpty() ? wizard().save(trial) : saved();
    co_await step;
    if (step.value()) {
        step = wizard().createOrUpdateUserTrial(rights, trial->id);
        co_await step;
    }
    // The old rights go only after the new ones are in place, so a failed grant leaves them
    // untouched.
    if (step.value() && !replacedId.isEmpty()) {
        // Awaited so that the list, which is read next, shows how it went.
        const Promise<bool> removal = withdraw(replacedId);
        co_await removal;
    }
    // Reports the save and the grant alone; a failed withdrawal does not change the result.
    done.resolve(step.value());
}

} // namespace

Promise<bool> grant(const TrialPtr& trial, const VelkUserTrialCreateBody& rights, const QString& replacedId)
{
    const Promise<bool> done;
    grantInOrder(Owner{VelkUser::Instance().session()}, trial, rights, replacedId, done);
    return done;
}

Promise<bool> withdraw(const QString& userTrialId)
{
    return saveOutcome(VelkTrialCreateAPIClient::Instance().DeleteUserTrial(accessToken(), userTrialId),
                       [](const VelkEmptyResponse&) { return saved(); });
}

} // namespace velk::organisers
