#include "standin/model/Results.h"
#include "standin/model/Accounts.h"
#include "standin/model/Distribution.h"
#include "standin/model/Participants.h"
#include "standin/model/Pictures.h"
#include "standin/model/Trials.h"
#include "standin/routes/Routes.h"

namespace velk::standin {
namespace {

Reply collection(Call& call)
{
    return ok(resultList(call.db, call.db.results.where("user_id", call.userId())));
}

Reply newestUndiscovered(Call& call)
{
    const Rows results = call.db.results.where("user_id", call.userId());
    const auto newest = std::find_if(results.rbegin(), results.rend(), [](const Json* result) {
        return !flag(*result, "discovered") && !text(*result, "trophy_id").empty();
    });
    return newest == results.rend() ? ok() : ok(resultView(call.db, **newest));
}

Reply updateResult(Call& call)
{
    const Json& result = call.own(call.db.results);
    for (const Json& id : member(call.body, "categories_id")) {
        if (text(call.db.categories.find(id), "user_id") != call.userId())
            throw Refusal{"CATEGORY_NOT_FOUND", "No category has the id " + id.get<std::string>()};
    }
    Json changes = pick(call.body, "categories_id discovered");
    if (!text(call.body, "background_id").empty())
        changes["background_image_id"] = text(call.body, "background_id");
    return ok(resultView(call.db, call.db.results.update(result, changes)));
}

Reply deleteResult(Call& call)
{
    call.db.results.remove(call.own(call.db.results));
    return ok();
}

Reply hideResult(Call& call)
{
    call.db.results.update(call.own(call.db.results), {{"hidden", parseFlag(call.arguments[1])}});
    return ok();
}

Reply rewordResult(Call& call)
{
    const Json& result = call.own(call.db.results);
    if (!flag(call.db.trials.find(text(result, "trial_id")), "is_result_editable"))
        throw Refusal{"RESULT_NOT_EDITABLE"};
    return ok(flatResultView(call.db.results.update(result, pick(call.body, "rank rank_text"))));
}

Reply noteShare(Call& call)
{
    call.db.results.update(existing(call.db.results.find(text(call.body, "result_id"))), {{"shared", true}});
    return ok();
}

/// The gift is a result at a trial of its own. Someone without an account gets one, and its code by mail.
Reply offerTrophy(Call& call)
{
    Database& db = call.db;
    const Json& trophy = existing(db.trophies.find(call.argument()));
    const std::string& email = text(call.query, "Email");
    if (email.empty())
        throw Refusal{"EMAIL_NOT_FOUND"};
    const std::string background = storeUpload(call);
    const std::string title =
        "Offert par " + text(call.user, "first_name") + " " + text(call.user, "last_name");

    if (accountWithEmail(db, email).is_null())
        giveCode(db, createAccount(db, {{"email", email}}));
    const Json& recipient = accountWithEmail(db, email);
    const Json& trial =
        db.trials.add({{"event_name", title}, {"name", text(trophy, "name")}, {"date", now()}});
    const Json& result =
        db.results.add(with(with(ownedBy(recipient), pick(recipient, "first_name last_name")),
                            {{"trial_id", idOf(trial)},
                             {"trophy_id", idOf(trophy)},
                             {"gender", text(recipient, "genre")},
                             {"rank_text", text(call.query, "Result")},
                             {"awarded_by_user_id", call.userId()},
                             {"background_image_id", background}}));
    const std::string& code = text(recipient, "sign_in_code");
    sendMail(db, email, "Un trophée vous est offert",
             code.empty() ? title : title + ". Votre code : " + code);
    return ok(flatResultView(result));
}

/// Nothing is awarded, nor even counted, for an event whose distribution was not paid for.
Reply postResults(Call& call)
{
    const Json& trial = managedTrial(call, "input_results_permitted");
    if (!mayDistribute(call.db, trial))
        throw Refusal{"RESULT_DISTRIBUTION_NOT_PAID"};
    return ok(distribute(call.db, trial, call.body));
}

Reply distributionStatus(Call& call)
{
    return ok(mayDistribute(call.db, trialOf(call)));
}

Reply statistics(Call& call)
{
    const Json& trial = trialOf(call);
    Rows trophies = call.db.results.where("trial_id", idOf(trial));
    std::erase_if(trophies, [](const Json* result) { return text(*result, "trophy_id").empty(); });
    const auto count = [&](const char* key) {
        return std::ranges::count_if(trophies, [&](const Json* result) { return flag(*result, key); });
    };
    return ok({{"pre_registered_count", guestsOf(call.db, trial).size()},
               {"registered_count", call.db.entries.where("trial_id", idOf(trial)).size()},
               {"results_count", trophies.size()},
               {"discovered_results_count", count("discovered")},
               {"shared_results_count", count("shared")}});
}

} // namespace

Routes resultRoutes()
{
    return {
        {"GET /users/me/results", collection},
        {"GET /users/me/results/new", newestUndiscovered},
        {"PATCH /users/me/results/{}", updateResult, JsonBody},
        {"DELETE /users/me/results/{}", deleteResult},
        {"PATCH /users/results/{}/hide/{}", hideResult},
        {"PATCH /users/me/results/{}/ranktext", rewordResult, JsonBody},
        {"POST /users/results/sharing", noteShare, JsonBody},
        {"POST /users/me/trophies/{}/offer", offerTrophy, Upload},
        {"PATCH /trials/results/{}", postResults, JsonBody},
        {"GET /trials/{}/results/status", distributionStatus},
        {"GET /trials/statistics/{}", statistics},
    };
}

} // namespace velk::standin
