/*
 * Registers people for a trial at the desk, finds them by bib number and corrects their details.
 * preRegister finds or creates the account, gives it a code, ties it to the trial with a bib and
 * can send the code by mail or SMS. It shares deskTrial with findByBib, while updatePerson goes by
 * the caller's `pro_user` flag instead.
 */
#include "standin/model/Accounts.h"
#include "standin/model/Participants.h"
#include "standin/model/Trials.h"
#include "standin/routes/Routes.h"

namespace velk::standin {
namespace {

/// The replies carry sign-in codes, so the desk is for the trial's organisers.
const Json& deskTrial(const Call& call, const std::string& id)
{
    const Json& trial = existing(call.db.trials.find(id));
    requireRight(call, trial, "add_users_permitted");
    return trial;
}

Reply preRegister(Call& call)
{
    Database& db = call.db;
    const Json& trial = deskTrial(call, text(call.body, "trial_id"));
    // An account that already has this e-mail is reused, so registering someone for a second trial
    // makes no second account.
    const Json& known = accountWithEmail(db, text(call.body, "email"));
    const Json& user = known.is_null() ? createAccount(db, call.body) : known;
    // Comes before the message below, which reads `sign_in_code` from the same record.
    giveCode(db, user);
    db.users.update(user, {{"pre_inscription_organizer", {{"name", text(call.body, "organizer")}}}});

    const Json bib{{"bib_number", text(call.body, "number")}};
    // Someone already entered in this very trial gets the new bib on the existing entry. An entry
    // in one of its races does not count here.
    if (const Json& entry = linkOf(db.entries, trial, idOf(user)); entry.is_null())
        enrol(db, trial, user, bib);
    else
        db.entries.update(entry, bib);

    const std::string message = "Votre code participant : " + text(user, "sign_in_code");
    if (text(call.body, "send_mails") == "true")
        sendMail(db, text(user, "email"), text(call.body, "mail_subject"), message);
    if (text(call.body, "send_sms") == "true")
        sendSms(db, text(user, "phone_number"), message);
    return ok(with(deskView(user), {{"number", text(call.body, "number")},
                                    {"pre_inscription_organizer_name", text(call.body, "organizer")}}));
}

Reply findByBib(Call& call)
{
    const Json& trial = deskTrial(call, text(call.query, "TrialId"));
    Json users = Json::array();
    // Other trials can use the same number, so each entry is checked for its trial. Without a
    // match the reply holds an empty array and is still a success.
    for (const Json* entry : call.db.entries.where("bib_number", text(call.query, "Number"))) {
        if (text(*entry, "trial_id") == idOf(trial))
            users.push_back(
                with(deskView(call.db.users.find(text(*entry, "user_id"))), pick(*entry, "bib_number")));
    }
    return ok({{"is_success", true}, {"users", users}});
}

Reply updatePerson(Call& call)
{
    const Json& user = existing(call.db.users.find(call.argument()));
    if (!flag(call.user, "pro_user"))
        throw Refusal{.code = "FORBIDDEN", .status = 403};
    const Json& holder = accountWithEmail(call.db, text(call.body, "email"));
    // Both references point into the users table, so equal addresses mean the same account.
    // Sending a person's current e-mail is thus no conflict, and a real conflict is refused before
    // anything changes.
    if (!holder.is_null() && &holder != &user)
        throw Refusal{.code = "EMAIL_ALREADY_USED", .status = 409};
    // The e-mail is not among the fields picked below; this call alone changes it.
    changeEmail(call.db, user, text(call.body, "email"));
    call.db.users.update(user, with(pick(call.body, "first_name last_name genre phone_number notes"),
                                    pick(call.body, addressKeys)));
    return bare(deskView(user));
}

} // namespace

Routes deskRoutes()
{
    return {
        {"POST /users/preregister/json", preRegister, JsonBody},
        {"GET /trials/user", findByBib},
        {"PUT /users/{}", updatePerson, JsonBody},
    };
}

} // namespace velk::standin
