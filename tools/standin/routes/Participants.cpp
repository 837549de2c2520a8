#include "standin/model/Participants.h"
#include "standin/model/Accounts.h"
#include "standin/model/Results.h"
#include "standin/model/Trials.h"
#include "standin/routes/Routes.h"

namespace velk::standin {
namespace {

Json personView(const Database& db, const Json& entry)
{
    return with(accountView(db.users.find(text(entry, "user_id"))),
                pick(entry, "bib_number registered_by_user_id"));
}

Json participantView(const Database& db, const Json& entry)
{
    const Json& trial = db.trials.find(text(entry, "trial_id"));
    Json view;
    view["user"] = personView(db, entry);
    view["trial_user"] = entry;
    view["result"] = flatResultView(linkOf(db.results, trial, text(entry, "user_id")));
    return view;
}

Json participantList(const Call& call)
{
    return listOf(call.db.entries.where("trial_id", idOf(trialOf(call))),
                  [&](const Json& entry) { return participantView(call.db, entry); });
}

Reply participants(Call& call)
{
    return ok(participantList(call));
}

Reply participantsAndGuests(Call& call)
{
    Json list = participantList(call);
    for (const Json* guest : guestsOf(call.db, trialOf(call)))
        list.push_back({{"pre_user", *guest},
                        {"result", flatResultView(call.db.results.first("guest_id", idOf(*guest)))}});
    return ok(std::move(list));
}

Reply teams(Call& call)
{
    const Json& trial = trialOf(call);
    const Rows results = call.db.results.where("trial_id", idOf(trial));
    Json list = Json::array();
    for (const Json& team : member(trial, "teams")) {
        const auto result = std::ranges::find(results, text(team, "team_number"),
                                              [](const Json* row) { return text(*row, "team_number"); });
        list.push_back(
            {{"team", team}, {"result", result == results.end() ? Json() : flatResultView(**result)}});
    }
    return ok(std::move(list));
}

/// A registration, refused when the account already has one.
const Json& enrolOnce(Call& call, const Json& user)
{
    if (!linkOf(call.db.entries, trialOf(call), idOf(user)).is_null())
        throw Refusal{"ALREADY_PARTICIPATING"};
    return enrol(call.db, trialOf(call), user, registrationFields(call.body));
}

Reply join(Call& call)
{
    return ok(participantView(call.db, enrolOnce(call, call.user)));
}

Reply joinAsPerson(Call& call)
{
    return ok(personView(call.db, enrolOnce(call, call.user)));
}

Reply joinSignedOut(Call& call)
{
    trialOf(call);
    const Json& known = accountWithEmail(call.db, text(call.body, "email"));
    if (!known.is_null() && !hasPassword(known, text(call.body, "password")))
        throw Refusal{"INVALID_CREDENTIALS_MESSAGE"};
    const Json& user = known.is_null() ? createAccount(call.db, call.body) : known;
    const Json& entry = enrolOnce(call, user);
    return ok({{"login_result", openSession(call.db, user)}, {"bib_number", text(entry, "bib_number")}});
}

const Json& ownEntry(const Call& call)
{
    return linkOf(call.db.entries, trialOf(call), call.userId());
}

/// Also registers: someone who claims a result may pick another race than the one they joined.
Reply updateOwnEntry(Call& call)
{
    const Json& entry = ownEntry(call);
    return ok(entry.is_null() ? enrolOnce(call, call.user)
                              : call.db.entries.update(entry, registrationFields(call.body)));
}

Reply leave(Call& call)
{
    call.db.entries.remove(existing(ownEntry(call)));
    return ok();
}

void notify(Call& call, const Json& trial, const Json& user)
{
    const std::string& code = text(user, "sign_in_code");
    const std::string message =
        "Vous participez à " + text(trial, "event_name") + (code.empty() ? "" : ". Votre code : " + code);
    if (flag(call.body, "send_mail"))
        sendMail(call.db, text(user, "email"), "Votre inscription", message);
    if (flag(call.body, "send_sms"))
        sendSms(call.db, text(user, "phone_number"), message);
}

/// Also serves to notify those already registered, whom the participant list sends without a gender.
Reply addPeople(Call& call)
{
    Database& db = call.db;
    const Json& trial = trialOf(call);
    const bool notifies = flag(call.body, "send_mail") || flag(call.body, "send_sms");
    Additions additions;
    for (const Json& person : member(call.body, "users")) {
        const Json& known = accountWithEmail(db, text(person, "email"));
        const Json* entry = &linkOf(db.entries, trial, idOf(known));
        if (!entry->is_null() && (!notifies || !text(person, "gender").empty())) {
            additions.note("already_participating_users", personView(db, *entry));
            continue;
        }
        const Json& user = known.is_null() ? createAccount(db, person) : known;
        if (known.is_null())
            giveCode(db, user);
        if (entry->is_null())
            entry = &enrol(db, trial, user,
                           with(registrationFields(person), {{"registered_by_user_id", call.userId()}}));
        notify(call, trial, user);
        additions.note(known.is_null() ? "added_and_registered_users" : "added_users",
                       personView(db, *entry));
    }
    return ok(additions.json());
}

void requireSayOver(const Call& call, const Json& entry)
{
    const Json& trial = call.db.trials.find(text(entry, "trial_id"));
    if (text(entry, "user_id") != call.userId() && text(entry, "registered_by_user_id") != call.userId())
        requireRight(call, trial, "trial_access");
}

Reply removePeople(Call& call)
{
    Json outcome{{"deleted_users", Json::array()}, {"not_participating_users", Json::array()}};
    for (const Json& person : call.body) {
        const Json& entry = linkOf(call.db.entries, trialOf(call), idOf(person));
        outcome[entry.is_null() ? "not_participating_users" : "deleted_users"].push_back(person);
        if (entry.is_null())
            continue;
        requireSayOver(call, entry);
        call.db.entries.remove(entry);
        call.db.results.removeWhere("id", idOf(linkOf(call.db.results, trialOf(call), idOf(person))));
    }
    return ok(std::move(outcome));
}

Reply certify(Call& call)
{
    Database& db = call.db;
    const Json& entry = existing(db.entries.find(call.argument()));
    const Json& trial = db.trials.find(text(entry, "trial_id"));
    requireRight(call, trial, "trial_access");
    db.entries.update(entry, {{"verified", flag(call.body, "value")}});
    if (const Json& result = linkOf(db.results, trial, text(entry, "user_id")); !result.is_null())
        db.results.update(result, {{"certified", flag(call.body, "value")}});
    return ok();
}

Reply hide(Call& call)
{
    const Json& entry = existing(call.db.entries.find(call.argument()));
    requireSayOver(call, entry);
    call.db.entries.update(entry, {{"hidden", parseFlag(call.arguments[1])}});
    return ok();
}

} // namespace

Routes participantRoutes()
{
    return {
        {"GET /trials/users/{}", participants},
        {"GET /trials/{}/users/forResults", participantsAndGuests},
        {"GET /trials/teams/{}", teams},
        {"POST /trials/{}/users/me", join, JsonBody},
        {"POST /trials/users/me/{}", joinAsPerson, JsonBody},
        {"POST /users/register/{}", joinSignedOut, NoToken | JsonBody},
        {"PATCH /trials/users/update/me/{}", updateOwnEntry, JsonBody},
        {"DELETE /trials/users/me/{}", leave},
        {"POST /trials/users/{}", addPeople, JsonBody},
        {"DELETE /trials/users/{}", removePeople, JsonBody},
        {"PATCH /trials/users/verify/{}", certify, JsonBody},
        {"PATCH /trials/users/{}/hide/{}", hide},
    };
}

} // namespace velk::standin
