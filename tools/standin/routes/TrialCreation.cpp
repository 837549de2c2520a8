#include "standin/model/Trials.h"
#include "standin/routes/Routes.h"

namespace velk::standin {
namespace {

/// What a client may write. The place of a race in its event is the server's to keep.
Json editableFields(const Json& body, const std::string& trialId)
{
    Json fields =
        pick(body, "name subname event_name description code date opening_date closing_date "
                   "address_number address_street address_zip_code city country gps_long gps_lat "
                   "sponsor_id trial_type_id category_id terms_and_conditions_url "
                   "use_bib_number bib_number_requested bib_label use_teams team_requested team_label "
                   "info_1_useful info_1_label info_1_requested info_2_useful info_2_label info_2_requested "
                   "participants_list_status trophies_list_status results_status "
                   "is_public limited_registration private_event is_result_editable "
                   "control_email send_mail_1 send_mail_2 send_mail_3 send_mail_4 automatic_distribution "
                   "automatic_distribution_done result_distribution_date trial_automatic_label");
    if (fields.contains("trial_automatic_label")) {
        Json& label = fields["trial_automatic_label"];
        label["trial_id"] = trialId;
        if (idOf(label).empty() || idOf(label) == nilGuid)
            label["id"] = newGuid();
    }
    fields["id"] = trialId;
    return fields;
}

std::array<Table*, 4> tablesOfRace(Database& db)
{
    return {&db.entries, &db.guests, &db.awards, &db.results};
}

/// An event without races is its own race: its people and trophies go to the first one, and come back from
/// the last.
void handOver(Database& db, const Json& from, const Json& to)
{
    for (Table* table : tablesOfRace(db)) {
        for (const Json* record : table->where("trial_id", idOf(from)))
            table->update(*record, {{"trial_id", idOf(to)}});
    }
    Json teams = from.value("teams", Json::array());
    for (Json& team : teams)
        team["trial_id"] = idOf(to);
    db.trials.update(to, {{"teams", teams}});
}

Reply createTrial(Call& call)
{
    Json fields = editableFields(call.body, newGuid());
    const std::string& parentId = text(call.body, "parent_trial_id");
    if (parentId.empty())
        return ok(trialView(call, createEvent(call.db, std::move(fields), call.user)));

    const Json& event = existing(call.db.trials.find(parentId));
    requireRight(call, event, "trial_access");
    const Json& race = createRace(call.db, std::move(fields), event);
    if (flag(call.body, "parent_to_child"))
        handOver(call.db, event, race);
    return ok(trialView(call, race));
}

Reply createFromNames(Call& call)
{
    Json event = pick(call.body, "event_name city country date");
    event["name"] = text(call.body, "trial_name");
    event["category_id"] = idOf(call.db.catalogCategories.first("name", text(call.body, "category_name")));
    if (const std::string& sponsor = text(call.body, "sponsor_name"); !sponsor.empty())
        event["sponsor_id"] = idOf(call.db.sponsors.add({{"name", sponsor}, {"position", 2}}));
    return ok(trialView(call, createEvent(call.db, std::move(event), call.user)));
}

Reply updateTrial(Call& call)
{
    const Json& trial = managedTrial(call);
    return ok(trialView(call, call.db.trials.update(trial, editableFields(call.body, idOf(trial)))));
}

void erase(Database& db, const Json& trial)
{
    for (const Json* race : racesOf(db, trial))
        erase(db, *race);
    for (Table* table : tablesOfRace(db))
        table->removeWhere("trial_id", idOf(trial));
    db.rights.removeWhere("trial_id", idOf(trial));
    db.trials.remove(trial);
}

Reply deleteTrial(Call& call)
{
    Database& db = call.db;
    const Json& trial = managedTrial(call, "grant_trial_access_permitted");
    const Json& event = db.trials.find(text(trial, "parent_trial_id"));
    if (racesOf(db, event).size() == 1)
        handOver(db, trial, event);
    erase(db, trial);
    for (int order = 0; const Json* race : racesOf(db, event))
        db.trials.update(*race, {{"order", ++order}});
    return ok();
}

Reply replaceTeams(Call& call)
{
    const Json& trial = managedTrial(call);
    Json teams = Json::array();
    for (const Json& team : member(call.body, "teams")) {
        const bool known = std::ranges::any_of(
            member(trial, "teams"), [&](const Json& stored) { return idOf(stored) == idOf(team); });
        teams.push_back(with(pick(team, "team_number team_name"),
                             {{"id", known ? idOf(team) : newGuid()}, {"trial_id", idOf(trial)}}));
    }
    call.db.trials.update(trial, {{"teams", teams}});
    return ok(teams);
}

/// The stock types and the caller's own, for private and public events alike.
Reply listTypes(Call& call)
{
    Rows types = call.db.trialTypes.all();
    std::erase_if(types, [&](const Json* type) {
        const std::string& owner = text(*type, "user_id");
        return (!owner.empty() && owner != call.userId()) ||
               !mentions(text(*type, "name"), text(call.body, "name"));
    });
    return ok(listOf(types));
}

Reply createType(Call& call)
{
    return ok(call.db.trialTypes.add(with(
        pick(call.body, "name format result_assignment_mode highest_score_wins rounds_count prefix suffix"),
        {{"user_id", call.userId()}})));
}

Reply createSponsor(Call& call)
{
    return ok(call.db.sponsors.add(pick(call.body, "name url position")));
}

Reply updateSponsor(Call& call)
{
    return ok(call.db.sponsors.update(existing(call.db.sponsors.find(call.argument())),
                                      pick(call.body, "name url position")));
}

} // namespace

Routes trialCreationRoutes()
{
    return {
        {"POST /trials/create/new", createTrial, JsonBody},
        {"POST /trials/create/fromjson", createFromNames, JsonBody},
        {"PATCH /trials/update/{}", updateTrial, JsonBody},
        {"DELETE /trials/delete/{}", deleteTrial},
        {"PATCH /trials/teams/update/{}", replaceTeams, JsonBody},
        {"GET /trials/types/{}", listTypes},
        {"POST /trials/types/search", listTypes, JsonBody},
        {"POST /trials/types/create", createType, JsonBody},
        {"POST /sponsors/create", createSponsor, JsonBody},
        {"PATCH /sponsors/update/{}", updateSponsor, JsonBody},
    };
}

} // namespace velk::standin
