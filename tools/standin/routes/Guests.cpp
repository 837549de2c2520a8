/*
 * Keeps the guest lists of trials and answers invitations. A guest record belongs to one trial and
 * is matched to an account by e-mail, so newestInvitation can offer it to the signed-in user until
 * it is declined or the user takes part. Adding and deleting guests need `add_users_permitted`,
 * and listing them needs `trial_access`.
 */
#include "standin/model/Accounts.h"
#include "standin/model/Participants.h"
#include "standin/model/Trials.h"
#include "standin/routes/Routes.h"

namespace velk::standin {
namespace {

Reply guests(Call& call)
{
    return ok(listOf(guestsOf(call.db, managedTrial(call))));
}

Reply countGuests(Call& call)
{
    std::size_t count = 0;
    // Counts records, not people: an event with 2 guests and races with 3 and 4 gives 9, even if
    // someone is on two lists.
    for (const Json* part : familyOf(call.db, trialOf(call)))
        count += guestsOf(call.db, *part).size();
    return ok(count);
}

Reply addGuests(Call& call)
{
    Database& db = call.db;
    const Json& trial = managedTrial(call, "add_users_permitted");
    Additions additions;
    for (const Json& person : member(call.body, "users")) {
        const std::string& email = text(person, "email");
        // A person is added only if the e-mail is not yet on the guest list and its account takes
        // part neither in the trial nor in its races. The others are reported back unchanged.
        if (guestWithEmail(db, trial, email).is_null() &&
            !takesPart(db, trial, idOf(accountWithEmail(db, email))))
            additions.note("pre_trial_users", addGuest(db, trial, person));
        else
            additions.note("already_participating_users", person);
    }
    return ok(additions.json());
}

Reply deleteGuests(Call& call)
{
    int count = 0;
    for (const Json& id : member(call.body, "pre_trial_users_ids")) {
        // An unknown id is skipped and not counted, so an id listed twice counts once.
        const Json& guest = call.db.guests.find(id);
        if (guest.is_null())
            continue;
        // The ids may belong to guests of different trials, so the right is checked for each
        // guest.
        requireRight(call, call.db.trials.find(text(guest, "trial_id")), "add_users_permitted");
        // Results refer to a guest by id and would otherwise point to a missing record.
        call.db.results.removeWhere("guest_id", id);
        call.db.guests.remove(guest);
        ++count;
    }
    return ok({{"deleted_users_count", count}});
}

Reply searchGuests(Call& call)
{
    Rows found = guestsOf(call.db, trialOf(call));
    std::erase_if(found, [&](const Json* guest) {
        const auto same = [&](const char* key) { return alike(text(*guest, key), text(call.body, key)); };
        // An empty phone field still sends its dialling code and a blank.
        const bool samePhone = same("phone_number") && !text(*guest, "phone_number").ends_with(' ');
        // The e-mail, phone or bib number is enough by itself, but a name needs both parts: a
        // shared last name alone finds nobody.
        return !(same("email") || samePhone || same("bib_number") ||
                 (same("first_name") && same("last_name")));
    });
    return ok(listOf(found));
}

Reply newestInvitation(Call& call)
{
    const Database& db = call.db;
    // Goes by `email_key` on both sides, not by the e-mail as typed.
    Rows guests = db.guests.where("email_key", text(call.user, "email_key"));
    // The search below stops at its first hit, so this makes the last fitting record win.
    std::ranges::reverse(guests);
    for (const Json* guest : guests) {
        const Json& trial = db.trials.find(text(*guest, "trial_id"));
        // An invitation to a race waits for the launch of its event, which is where isLaunched
        // looks.
        if (!flag(*guest, "not_participating") && isLaunched(db, trial) &&
            !takesPart(db, trial, call.userId()))
            return ok({{"trial", trialView(call, trial)}, {"pre_trial_user", *guest}});
    }
    // Having no open invitation is a normal outcome, answered without data.
    return ok();
}

Reply decline(Call& call)
{
    // The record is kept, and newestInvitation passes over it from now on.
    call.db.guests.update(existing(call.db.guests.find(call.argument())), {{"not_participating", true}});
    return ok();
}

} // namespace

Routes guestRoutes()
{
    return {
        {"GET /trials/preusers/{}", guests},
        {"GET /trials/preusers/{}/count", countGuests},
        {"POST /trials/preusers/preregister/json/{}", addGuests, JsonBody},
        {"DELETE /trials/preusers/delete", deleteGuests, JsonBody},
        {"POST /trials/preusers/search/{}", searchGuests, AnyToken | JsonBody},
        {"GET /users/me/invitations", newestInvitation},
        {"POST /trials/preusers/{}/unregister", decline, NoToken},
    };
}

} // namespace velk::standin
