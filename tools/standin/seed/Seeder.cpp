/*
 * Turns short seed descriptions into stored records. Accounts, organised events, races and
 * registrations go through the model functions, while results and awards are added to their tables
 * directly. A record returned by one step feeds the next, and lookups by email or trophy model
 * throw a Refusal when nothing fits, so the order of seeding matters.
 */
#include "standin/seed/Seeder.h"

#include "standin/model/Accounts.h"
#include "standin/model/Participants.h"
#include "standin/model/Pictures.h"
#include "standin/model/Trials.h"

namespace velk::standin {

// Trophies/cup-gold gives standin:/Trophies/cup-gold-Ios.glb. The prefix already ends in a slash,
// so the path must not start with one; withAddress swaps the prefix for the real host in each
// reply.
std::string bundleUrl(const std::string& path)
{
    return std::string(ownAddress) + path + "-Ios.glb";
}

Json bundleReference(const std::string& folder, const std::string& name)
{
    return {{"url", bundleUrl(folder + "/" + name)}, {"version", 1}, {"file_name", name}};
}

const Json& Seeder::addAccount(const demo::Account& account, const Json& details)
{
    const Json identity{{"email", account.email},
                        {"first_name", account.firstName},
                        {"last_name", account.lastName},
                        {"password", demo::password},
                        {"genre", "M."}};
    // The details are laid over the identity, so a caller can replace the password or the genre,
    // but not the two fields of the update that follows.
    const Json& user = createAccount(db, with(identity, details));
    return db.users.update(user, {{"registration_date", daysFromNow(-1200)}, {"has_logged_in", true}});
}

const Json& Seeder::account(const demo::Account& account) const
{
    return existing(accountWithEmail(db, account.email));
}

Json Seeder::passerBy(int number)
{
    // The list has an even length and alternates women's and men's names, because the parity of
    // the number also picks the gender below. The blank ending a line keeps its last name apart
    // from the next.
    static const auto firstNames =
        split("Léa Antoine Chloé Mathis Inès Raphaël Manon Yanis Élise Paul Margaux "
              "Noé Sarah Bastien Zoé Karim Agathe Loïc Jeanne Étienne",
              ' ');
    // With 23 last names against 20 first names a pair returns after 460 numbers: 0 and 460 are
    // both Léa Girard, told apart by the number in the address.
    static const auto lastNames =
        split("Girard Benoît Fabre Perrin Roche Aubert Colin Meunier Lemaire Barbier "
              "Vidal Caron Picard Renaud Leclerc Besson Hamon Guérin Tessier Navarro "
              "Diallo Jacquet Maillard",
              ' ');
    const std::string& first = firstNames[number % firstNames.size()];
    const std::string& last = lastNames[number % lastNames.size()];
    // Adding 10'000 and cutting the first digit pads the number to four digits, so 42 becomes
    // 0042; this works up to 9999.
    return {{"first_name", first},
            {"last_name", last},
            {"gender", number % 2 ? "M." : "Mme"},
            {"email", folded(first + "." + last) + std::to_string(number) + "@example.org"},
            {"phone_number", "+33 63998" + std::to_string(10'000 + number).substr(1)}};
}

const std::string& Seeder::trophy(const std::string& model) const
{
    return idOf(existing(db.trophies.first("model", model)));
}

const std::string& Seeder::type(const std::string& name) const
{
    return idOf(db.trialTypes.first("name", name));
}

Json Seeder::eventFields(const demo::Event& event, const Setting& setting)
{
    // The opening date lies 60 days before today, or before the event if that is past: days = -10
    // gives -70 and days = 20 gives -60. Closing is at 18:00 on the event's day, or 30 days on
    // when days is 0.
    Json fields{
        {"id", event.id},
        {"event_name", event.name},
        {"code", event.code},
        {"name", setting.race},
        {"description", std::string(setting.race) + " à " + setting.city + ", dans une ambiance conviviale."},
        {"city", setting.city},
        {"country", "France"},
        {"date", daysFromNow(setting.days)},
        {"opening_date", daysFromNow(std::min(setting.days, 0) - 60)},
        {"closing_date", daysFromNow(setting.days == 0 ? 30 : setting.days, "18:00")},
        {"trial_type_id", type(setting.type)},
        {"image_id", assetPicture(db, std::string("jpeg/") + setting.photo + ".jpg")}};
    for (const char* key : {"participants_list_status", "trophies_list_status", "results_status"})
        fields[key] = 2;
    for (const char* key : {"is_public", "use_bib_number", "bib_number_requested", "ordered", "send_mail_1",
                            "send_mail_2", "send_mail_3", "send_mail_4"})
        fields[key] = true;
    return fields;
}

const Json& Seeder::addEvent(const Json& fields)
{
    const Json& event = db.trials.add(fields);
    launch(db, event, {});
    return event;
}

const Json& Seeder::addOwnEvent(const Json& fields, bool launched)
{
    const Json& organiser = account(demo::organiser);
    const Json& event = createEvent(db, with(fields, {{"control_email", demo::organiser.email}}), organiser);
    if (launched)
        launch(db, event, organiser);
    return event;
}

const Json& Seeder::addRace(const Json& event, const std::string& name, const std::string& id)
{
    // The race begins as a copy of its event and drops the keys it does not take over; erasing an
    // absent key does nothing.
    Json race = with(event, {{"id", id}, {"name", name}});
    for (const char* key : {"code", "image_id", "launched_trial", "app_services"})
        race.erase(key);
    return createRace(db, std::move(race), event);
}

void Seeder::addPodium(const Json& trial)
{
    // The order of the list sets the bounds: finisher 0 to 0, gold 1 to 1, silver 2 to 2, bronze 3
    // to 3.
    for (int place = 0;
         const char* model : {"medal-finisher", "medal-gold", "medal-silver", "medal-bronze"}) {
        db.awards.add({{"trial_id", idOf(trial)},
                       {"trophy_id", trophy(model)},
                       {"lower_bound", place},
                       {"upper_bound", place}});
        ++place;
    }
}

const Json& Seeder::enter(const Json& trial, const Json& user, int bib, const std::string& team)
{
    return enrol(db, trial, user, {{"bib_number", std::to_string(bib)}, {"team_number", team}});
}

void Seeder::addCrowd(const Json& trial, int firstBib, int count, const std::string& team)
{
    // The counter lives in the Seeder, so a second crowd goes on with new people.
    for (int bib = firstBib; bib < firstBib + count; ++bib)
        enter(trial, createAccount(db, passerBy(peopleInvented++)), bib, team);
}

const Json& Seeder::addResult(const Json& trial, const Json& user, int rank, const std::string& score,
                              const std::string& trophyId)
{
    // The registration comes first because the result copies its trial, user and bib. Rank 3 wears
    // bib 121, and different ranks in a trial get different bibs.
    const Json& entry = enter(trial, user, 100 + rank * 7);
    return db.results.add(
        with(with(pick(entry, "trial_id user_id bib_number"), pick(user, "first_name last_name")),
             {{"gender", text(user, "genre")},
              {"trophy_id", trophyId},
              {"rank", rank},
              {"original_rank", rank},
              {"rank_text", score},
              {"original_rank_text", score},
              {"is_public", true},
              {"discovered", true}}));
}

} // namespace velk::standin
