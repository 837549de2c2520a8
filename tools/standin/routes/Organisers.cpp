/*
 * Lists, grants and withdraws the rights of users on a trial, each of which needs `trial_access`.
 * A user has one record per trial, which a new grant updates.
 */
#include "standin/model/Trials.h"
#include "standin/routes/Routes.h"

namespace velk::standin {
namespace {

/// The caller is always among them, also when the rights come from the event.
Reply organisers(Call& call)
{
    const Json& trial = managedTrial(call);
    Rows rights = call.db.rights.where("trial_id", idOf(trial));
    // managedTrial has let the caller in, so without a record on this trial the rights come from
    // its event, where rightsOn finds them.
    if (linkOf(call.db.rights, trial, call.userId()).is_null())
        rights.insert(rights.begin(), &rightsOn(call.db, trial, call.userId()));
    return ok(listOf(rights, [&](const Json& record) { return rightsView(call.db, record); }));
}

Reply grantRights(Call& call)
{
    Database& db = call.db;
    const Json& trial = managedTrial(call);
    const Json& user = existing(db.users.find(text(call.body, "user_id")));
    // Only the keys in rightKeys are taken from the body; the ids come from the records found
    // above.
    const Json rights =
        with(pick(call.body, rightKeys), {{"trial_id", idOf(trial)}, {"user_id", idOf(user)}});
    // Uses linkOf because rightsOn would fall back to the event. A user with rights on the event
    // gets a separate record for the race, and the one on the event stays as it is.
    const Json& held = linkOf(db.rights, trial, idOf(user));
    return ok(rightsView(db, held.is_null() ? db.rights.add(rights) : db.rights.update(held, rights)));
}

Reply withdrawRights(Call& call)
{
    const Json& rights = existing(call.db.rights.find(call.argument()));
    // The path names a rights record, so the trial is read from it, before the removal.
    requireRight(call, call.db.trials.find(text(rights, "trial_id")), "trial_access");
    call.db.rights.remove(rights);
    return ok();
}

} // namespace

Routes organiserRoutes()
{
    return {
        {"GET /trials/usertrials/{}", organisers},
        {"POST /trials/usertrials/new/{}", grantRights, JsonBody},
        {"DELETE /trials/usertrials/delete/{}", withdrawRights},
    };
}

} // namespace velk::standin
