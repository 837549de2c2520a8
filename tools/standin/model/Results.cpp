/*
 * Decides which trophy a place earns, moves results from guests to accounts, and builds the result
 * views for replies. resultView gathers the user, guest, trial, trophy and categories from their
 * tables by the ids in the record, while flatResultView leaves the ids as they are and needs no
 * database.
 */
#include "standin/model/Results.h"

#include "standin/model/Accounts.h"
#include "standin/model/Participants.h"
#include "standin/model/Trials.h"

#include <climits>

namespace velk::standin {
namespace {

// Both result views pick these, so a key added here appears in both.
constexpr std::string_view commonKeys =
    "id rank rank_text score original_score first_name last_name gender birthdate message is_public "
    "awarded_by_user_id info1 info2 bib_number team_number ex_aequo certified discovered original_rank "
    "original_rank_text";

std::string teamName(const Json& trial, const std::string& number)
{
    for (const Json& team : member(trial, "teams")) {
        if (text(team, "team_number") == number)
            return text(team, "team_name");
    }
    return {};
}

} // namespace

Json ownedBy(const Json& user)
{
    // The guest id is blanked so that the result has a single holder.
    return {{"user_id", idOf(user)}, {"guest_id", ""}, {"discovered", false}};
}

void claim(Database& db, const Json& result, const Json& user)
{
    // Comes before the update, which blanks the guest_id read here.
    db.guests.removeWhere("id", text(result, "guest_id"));
    db.results.update(result, ownedBy(user));
    const Json& trial = db.trials.find(text(result, "trial_id"));
    // A user already in the trial keeps that entry, which takes over the bib, team and answers of
    // the result.
    if (const Json& entry = linkOf(db.entries, trial, idOf(user)); entry.is_null())
        enrol(db, trial, user, registrationFields(result));
    else
        db.entries.update(entry, registrationFields(result));
}

std::string trophyForPlace(const Database& db, const Json& trial, int place)
{
    std::string trophy;
    int narrowest = INT_MAX;
    for (const Json* award : db.awards.where("trial_id", idOf(trial))) {
        const int first = integer(*award, "lower_bound");
        const int last = integer(*award, "upper_bound") > 0 ? integer(*award, "upper_bound") : INT_MAX;
        // The narrowest range that holds the place wins, and the later award on equal width. With
        // ranges 1 to 1 and 1 to 10, place 1 gets the first and place 7 the second. An upper bound
        // of 0 means no end, and a place in no range earns an empty id.
        if (first <= place && place <= last && last - first <= narrowest) {
            narrowest = last - first;
            trophy = text(*award, "trophy_id");
        }
    }
    return trophy;
}

Json trophyView(const Database& db, const Json& trophy)
{
    return with(trophy, {{"sticker", db.stickers.find(text(trophy, "sticker_id"))}});
}

Json categoryView(const Database& db, const Json& category)
{
    const Json& model = db.catalogCategories.find(text(category, "catalog_category_id"));
    return with(with(pick(category, "id order type name color"), pick(model, "name")),
                {{"catalog_category", model}});
}

Json resultView(const Database& db, const Json& result)
{
    const Json& trial = db.trials.find(text(result, "trial_id"));
    Json view = with(pick(result, commonKeys),
                     pick(result, "hidden background_image_id user_background black_background_icons"));
    view["user"] = accountView(db.users.find(text(result, "user_id")));
    view["pre_user"] = db.guests.find(text(result, "guest_id"));
    view["trial"] = trialSummary(db, trial);
    view["trophy"] = trophyView(db, db.trophies.find(text(result, "trophy_id")));
    view["team_name"] = teamName(trial, text(result, "team_number"));
    view["categories"] = Json::array();
    for (const Json& id : member(result, "categories_id")) {
        // Ids whose category is not found are left out.
        if (const Json& category = db.categories.find(id); !category.is_null())
            view["categories"].push_back(categoryView(db, category));
    }
    return view;
}

Json resultList(const Database& db, const Rows& results)
{
    return listOf(results, [&](const Json& result) { return resultView(db, result); });
}

Json flatResultView(const Json& result)
{
    return with(with(pick(result, commonKeys), pick(result, "user_id trial_id trophy_id")),
                {{"background_id", text(result, "background_image_id")}});
}

} // namespace velk::standin
