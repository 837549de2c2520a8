/*
 * Keeps the people of a trial: accounts that are enrolled, and guests listed under an email
 * address. registrationFields brings the registration data of requests, guests and results to one
 * set of keys. Guests are found by the folded address in email_key, which addGuest writes and
 * guestWithEmail searches.
 */
#include "standin/model/Participants.h"

#include "standin/model/Results.h"

namespace velk::standin {

Json registrationFields(const Json& body)
{
    Json fields = with(pick(body, "bib_number team_number info1 info2"),
                       {{"conditions_accepted", member(body, "conditions_accepted")}});
    for (const std::string number : {"1", "2"}) {
        // A request's info_1 is stored as info1.
        if (body.contains("info_" + number))
            fields["info" + number] = text(body, "info_" + number);
    }
    // The first line of a team list, which stands for no team.
    if (text(fields, "team_number") == "#")
        fields.erase("team_number");
    dropUnset(fields);
    return fields;
}

const Json& enrol(Database& db, const Json& trial, const Json& user, const Json& fields)
{
    const Json& guest = guestWithEmail(db, trial, text(user, "email"));
    const Json& entry =
        db.entries.add(with(with(registrationFields(guest), fields),
                            {{"trial_id", idOf(trial)}, {"user_id", idOf(user)}, {"confirmed", true}}));
    if (!guest.is_null()) {
        // The results move to the user before the guest goes, since the guest's id is what finds
        // them.
        for (const Json* result : db.results.where("guest_id", idOf(guest)))
            db.results.update(*result, ownedBy(user));
        db.guests.remove(guest);
    }
    return entry;
}

const Json& addGuest(Database& db, const Json& trial, const Json& person)
{
    return db.guests.add(with(
        with(pick(person, "first_name last_name email gender birthdate phone_number address_country notes"),
             registrationFields(person)),
        {{"trial_id", idOf(trial)}, {"email_key", folded(text(person, "email"))}}));
}

Rows guestsOf(const Database& db, const Json& trial)
{
    Rows guests = db.guests.where("trial_id", idOf(trial));
    std::erase_if(guests, [](const Json* guest) { return flag(*guest, "not_participating"); });
    return guests;
}

const Json& guestWithEmail(const Database& db, const Json& trial, const std::string& email)
{
    // Static, because the function returns a reference that must outlive the call.
    static const Json none;
    for (const Json* guest : db.guests.where("email_key", folded(email))) {
        // One address may be listed in several trials, and a guest who declined does not count.
        if (text(*guest, "trial_id") == idOf(trial) && !flag(*guest, "not_participating"))
            return *guest;
    }
    return none;
}

Additions::Additions()
{
    for (const std::string list : {"added_users", "added_and_registered_users", "unsure_users",
                                   "already_participating_users", "pre_trial_users"}) {
        // Lists that stay empty still appear in the reply, with count 0.
        m_json[list] = Json::array();
        m_json[list + "_count"] = 0;
    }
}

void Additions::note(const std::string& list, Json person)
{
    // at() accepts only the names set up by the constructor and throws for others.
    m_json.at(list).push_back(std::move(person));
    m_json[list + "_count"] = m_json[list].size();
}

} // namespace velk::standin
