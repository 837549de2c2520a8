/*
 * Finds, stores and renders trials. An event is a trial without a known parent, and its races are
 * trials that point to it through `parent_trial_id`. Launch state, services and distribution are
 * read from the event through eventOf, even when a race is asked for. Rights and entries are link
 * records that linkOf matches by user and trial. A missing record travels as a null Json, which
 * the code tests before use.
 */
#include "standin/model/Trials.h"

#include "standin/model/Accounts.h"

namespace velk::standin {
namespace {

Json subRecords(const Database& db, const Json& trial)
{
    return {{"sponsor", db.sponsors.find(text(trial, "sponsor_id"))},
            {"trial_type", db.trialTypes.find(text(trial, "trial_type_id"))}};
}

/// The tile of a category has a text as its version, but a number inside a trial.
Json categoryView(Json category)
{
    // The category is a copy, so the stored one keeps its text version. std::stoi throws on a text
    // that does not begin with a number, so the version must be numeric.
    if (!category.is_null())
        category["image"]["version"] = std::stoi(text(category["image"], "version"));
    return category;
}

} // namespace

const Json& trialOf(const Call& call)
{
    return existing(call.db.trials.find(call.argument()));
}

const Json& managedTrial(const Call& call, std::string_view right)
{
    const Json& trial = trialOf(call);
    requireRight(call, trial, right);
    return trial;
}

void requireRight(const Call& call, const Json& trial, std::string_view right)
{
    // An organiser of the event passes for its races too, unless a record on the race says
    // otherwise. Refusal is by exception, so the code after a call runs only for a holder of the
    // right.
    if (!flag(rightsOn(call.db, trial, call.userId()), right))
        throw Refusal{.code = "FORBIDDEN", .status = 403};
}

const Json& eventOf(const Database& db, const Json& trial)
{
    // Climbs one level only. A parent id that matches no trial also makes the trial its own event.
    const Json& parent = db.trials.find(text(trial, "parent_trial_id"));
    return parent.is_null() ? trial : parent;
}

Rows racesOf(const Database& db, const Json& event)
{
    return db.trials.where("parent_trial_id", idOf(event));
}

Rows familyOf(const Database& db, const Json& trial)
{
    Rows family = racesOf(db, trial);
    // The list holds the address of `trial`, which must therefore outlive it. An event with three
    // races gives four records, itself first.
    family.insert(family.begin(), &trial);
    return family;
}

bool isClosed(const Json& trial)
{
    const std::string& closing = text(trial, "closing_date");
    // Compared as text, which follows time only while both sides share one sortable format. A
    // trial without a closing date stays open.
    return !closing.empty() && closing < now();
}

bool isLaunched(const Database& db, const Json& trial)
{
    return eventOf(db, trial).contains("launched_trial");
}

bool mayDistribute(const Database& db, const Json& trial)
{
    const Json& event = eventOf(db, trial);
    return flag(event, "private_event") || flag(event, "ordered");
}

const Json& linkOf(const Table& table, const Json& trial, const std::string& userId)
{
    // Gives the function something to refer to when nothing matches.
    static const Json none;
    for (const Json* link : table.where("user_id", userId)) {
        if (text(*link, "trial_id") == idOf(trial))
            return *link;
    }
    return none;
}

const Json& rightsOn(const Database& db, const Json& trial, const std::string& userId)
{
    const Json& own = linkOf(db.rights, trial, userId);
    // A record on the race replaces that of the event as a whole; the two are not merged. A race
    // record with only `trial_access` thus hides an `add_users_permitted` held on the event.
    return own.is_null() ? linkOf(db.rights, eventOf(db, trial), userId) : own;
}

bool takesPart(const Database& db, const Json& trial, const std::string& userId)
{
    // familyOf only looks downwards, so an entry in a race counts for its event, but an entry in
    // the event does not count for a race.
    return std::ranges::any_of(
        familyOf(db, trial), [&](const Json* part) { return !linkOf(db.entries, *part, userId).is_null(); });
}

const Json& createEvent(Database& db, Json event, const Json& owner)
{
    // Stored first, because the rights record below needs the id of the stored trial.
    const Json& stored = db.trials.add(std::move(event));
    Json rights{{"trial_id", idOf(stored)}, {"user_id", idOf(owner)}};
    for (const std::string& right : split(rightKeys, ' '))
        rights[right] = true;
    db.rights.add(std::move(rights));
    return stored;
}

const Json& createRace(Database& db, Json race, const Json& event)
{
    race["parent_trial_id"] = idOf(event);
    // Counted before the race is stored: with two races present, the new one gets order 3.
    race["order"] = racesOf(db, event).size() + 1;
    return db.trials.add(std::move(race));
}

void launch(Database& db, const Json& event, const Json& user)
{
    // isLaunched looks for the presence of this key alone, whatever it holds.
    db.trials.update(
        event, {{"launched_trial",
                 {{"id", newGuid()}, {"trial_id", idOf(event)}, {"user_id", idOf(user)}, {"date", now()}}}});
}

Json service(const std::string& designation)
{
    return {{"id", newGuid()}, {"designation", designation}};
}

Json trialView(const Call& call, const Json& trial)
{
    const Database& db = call.db;
    const Json& event = eventOf(db, trial);
    // The fields of the event come last, so a race shows the launch and the services of its event.
    Json view = with(with(trial, subRecords(db, trial)), pick(event, "launched_trial app_services"));
    view["category"] = categoryView(db.catalogCategories.find(text(trial, "category_id")));
    view["user_trial"] = rightsView(db, rightsOn(db, trial, call.userId()));
    view["participating"] = takesPart(db, trial, call.userId());
    view["children_trials_count"] = racesOf(db, trial).size();
    view["result_distribution_enabled"] = mayDistribute(db, trial);
    // The sub-records above take the place of the ids, and `ordered` shows only through
    // `result_distribution_enabled`.
    for (const char* key : {"sponsor_id", "trial_type_id", "category_id", "ordered"})
        view.erase(key);
    return view;
}

Json trialList(const Call& call, Rows trials)
{
    // Dates are compared as text, and trials with equal dates keep the order in which they came.
    std::ranges::stable_sort(trials, std::greater(), [](const Json* trial) { return text(*trial, "date"); });
    return listOf(trials, [&](const Json& trial) { return trialView(call, trial); });
}

Json trialSummary(const Database& db, const Json& trial)
{
    return with(pick(trial, "id date name event_name subname city country teams is_result_editable"),
                subRecords(db, trial));
}

Json rightsView(const Database& db, const Json& rights)
{
    // Without rights the view is null, not an object with an empty user.
    if (rights.is_null())
        return {};
    return with(rights, {{"user", accountView(db.users.find(text(rights, "user_id")))}});
}

} // namespace velk::standin
