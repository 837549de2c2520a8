/*
 * Answers the trial routes: a filtered search, the races of an event, a single trial, and a check
 * whether a code is in use. The search takes the rows of all trials, drops those that isListed
 * refuses and turns the rest into the reply. Nothing here writes to the database.
 */
#include "standin/model/Trials.h"
#include "standin/routes/Routes.h"

namespace velk::standin {
namespace {

bool isListed(const Call& call, const Json& trial)
{
    const Database& db = call.db;
    const Json& filter = call.body;
    // A code overrides all the other filters, so it also finds races and trials that are not
    // public or not launched.
    if (!text(filter, "code").empty())
        return alike(text(trial, "code"), text(filter, "code"));
    // Races are dropped by comparing addresses, so eventOf has to return the stored row and not a
    // copy.
    if (&eventOf(db, trial) != &trial)
        return false;
    if (flag(filter, "own_trials")) {
        return std::ranges::any_of(familyOf(db, trial), [&](const Json* part) {
            return flag(rightsOn(db, *part, call.userId()), "trial_access");
        });
    }
    // Reached only without own_trials, which therefore lists open and closed trials alike.
    if (!flag(filter, isClosed(trial) ? "closed_trials" : "open_trials"))
        return false;
    return (flag(trial, "is_public") && isLaunched(db, trial)) ||
           (flag(filter, "participated") && takesPart(db, trial, call.userId()));
}

Reply search(Call& call)
{
    Rows trials = call.db.trials.all();
    std::erase_if(trials, [&](const Json* trial) { return !isListed(call, *trial); });
    return ok(trialList(call, trials));
}

/// Ignores the filter: screens ask for the open races of past events too.
Reply races(Call& call)
{
    return ok(
        listOf(racesOf(call.db, trialOf(call)), [&](const Json& race) { return trialView(call, race); }));
}

Reply oneTrial(Call& call)
{
    return ok(trialView(call, trialOf(call)));
}

Reply isCodeTaken(Call& call)
{
    return ok(std::ranges::any_of(call.db.trials.all(), [&](const Json* trial) {
        return alike(text(*trial, "code"), call.argument());
    }));
}

} // namespace

Routes trialRoutes()
{
    return {
        {"POST /trials", search, NoToken | JsonBody},   {"POST /trials/search", search, JsonBody},
        {"POST /trials/{}", races, NoToken | JsonBody}, {"POST /trials/search/{}", races, JsonBody},
        {"GET /trials/{}", oneTrial, AnyToken},         {"POST /trials/code/check/{}", isCodeTaken, JsonBody},
    };
}

} // namespace velk::standin
