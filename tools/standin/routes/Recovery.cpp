#include "standin/model/Results.h"
#include "standin/model/Trials.h"
#include "standin/routes/Routes.h"

namespace velk::standin {
namespace {

Rows unclaimedResults(const Database& db, const Json& trial)
{
    Rows unclaimed;
    for (const Json* part : familyOf(db, trial)) {
        std::ranges::copy_if(db.results.where("trial_id", idOf(*part)), std::back_inserter(unclaimed),
                             [](const Json* result) { return text(*result, "user_id").empty(); });
    }
    return unclaimed;
}

Reply trialsToClaim(Call& call)
{
    Rows trials;
    for (const Json* entry : call.db.entries.where("user_id", call.userId())) {
        const Json& trial = call.db.trials.find(text(*entry, "trial_id"));
        const bool hasResult = std::ranges::any_of(familyOf(call.db, trial), [&](const Json* part) {
            return !linkOf(call.db.results, *part, call.userId()).is_null();
        });
        if (isClosed(trial) && !hasResult && !unclaimedResults(call.db, trial).empty())
            trials.push_back(&trial);
    }
    return ok(trialList(call, trials));
}

constexpr int otherName = 1;
constexpr int otherPlace = 2;
constexpr int otherNumber = 4;
constexpr int unrelated = otherName + otherPlace + otherNumber;

/// The sum of what sets a result apart from a person; the number is the bib or the team.
int distance(const Json& result, const Json& person)
{
    const auto same = [&](const char* key) { return alike(text(result, key), text(person, key)); };
    const bool samePlace = integer(person, "rank") > 0 && integer(person, "rank") == integer(result, "rank");
    return (same("bib_number") || same("team_number") ? 0 : otherNumber) + (samePlace ? 0 : otherPlace) +
           (same("last_name") ? 0 : otherName);
}

Reply findCandidates(Call& call)
{
    const Json& trial = trialOf(call);
    const Json person =
        flag(call.body, "use_parameters")
            ? call.body
            : with(with(linkOf(call.db.entries, trial, call.userId()), pick(call.user, "last_name")),
                   pick(call.body, "rank"));
    const auto distanceOf = [&](const Json* result) { return distance(*result, person); };
    const auto exactMatch = [&](const Json& result) {
        return ok(Json::array({{{"user_result", flatResultView(result)}, {"score", 0}}}));
    };
    if (const Json& own = linkOf(call.db.results, trial, call.userId()); !own.is_null())
        return exactMatch(own);

    Rows candidates = unclaimedResults(call.db, trial);
    std::erase_if(candidates, [&](const Json* result) { return distanceOf(result) == unrelated; });
    std::ranges::stable_sort(candidates, {}, distanceOf);
    if (std::ranges::count_if(candidates,
                              [&](const Json* result) { return distanceOf(result) < otherNumber; }) == 1) {
        claim(call.db, *candidates.front(), call.user);
        return exactMatch(*candidates.front());
    }
    return ok(listOf(candidates, [&](const Json& result) {
        return Json{{"user_result", flatResultView(result)}, {"score", 1 + distanceOf(&result)}};
    }));
}

Reply claimResult(Call& call)
{
    const Json& result = existing(call.db.results.find(call.argument()));
    if (text(result, "user_id").empty())
        claim(call.db, result, call.user);
    return bare(resultView(call.db, call.own(call.db.results)));
}

Reply claimableResults(Call& call)
{
    return ok(resultList(call.db, unclaimedResults(call.db, trialOf(call))));
}

Reply searchPast(Call& call)
{
    const Database& db = call.db;
    const std::string& search = text(call.query, "Search");
    if (const Json& result = db.results.first("code", search);
        !result.is_null() && text(result, "user_id").empty())
        return ok({{"result", resultView(db, result)}});

    Rows events;
    int privateCount = 0;
    for (const Json* event : db.trials.all()) {
        if (!isClosed(*event) || &eventOf(db, *event) != event)
            continue;
        if (alike(text(*event, "code"), search))
            return ok({{"trial", trialSummary(db, *event)}});
        if (!mentions(text(*event, "event_name"), search))
            continue;
        if (flag(*event, "is_public"))
            events.push_back(event);
        else
            ++privateCount;
    }
    events.resize(std::min<std::size_t>(events.size(), call.queryNumber("Count")));
    return ok({{"trials", listOf(events, [&](const Json& event) { return trialSummary(db, event); })},
               {"private_trials_count", privateCount}});
}

} // namespace

Routes recoveryRoutes()
{
    return {
        {"GET /users/me/results/recover", trialsToClaim},
        {"POST /users/me/results/recover/{}", findCandidates, JsonBody},
        {"PATCH /users/me/results/recover/{}", claimResult, JsonBody},
        {"GET /users/me/trials/{}/results", claimableResults},
        {"GET /trials/passed/search/", searchPast},
    };
}

} // namespace velk::standin
