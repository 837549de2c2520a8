/*
 * Creates the events that the demo accounts own, join or are invited to, from open and closed ones
 * to drafts and the registration desk. Most helpers follow one path: build the fields, add the
 * event, give it a podium, then fill it with people. People come either as guests, who are only
 * invited, or as entries tied to an account. Results are made by runRace, which hands invented
 * times to distribute. The catalogue has to be seeded first, since the multi-race event looks up
 * its sponsor.
 */
#include "standin/model/Accounts.h"
#include "standin/model/Distribution.h"
#include "standin/model/Participants.h"
#include "standin/model/Trials.h"
#include "standin/seed/Seeder.h"

namespace velk::standin {
namespace {

// Each call takes the next number from the seeder's shared counter, so adding a guest anywhere
// changes which people are invented after it.
const Json& inviteSomeone(Seeder& seeder, const Json& trial, const std::string& bib)
{
    return addGuest(seeder.db, trial, with(Seeder::passerBy(seeder.peopleInvented++), {{"bib_number", bib}}));
}

// The account lends only its names and email to the guest; the bib and team come from the given
// fields.
void invite(Seeder& seeder, const Json& trial, const Json& fields)
{
    addGuest(seeder.db, trial,
             with(pick(seeder.account(demo::invited), "first_name last_name email"), fields));
}

/// Gives the trial's guests or entries, in their order, times a minute apart.
void runRace(Database& db, const Json& trial, const Table& people, const char* idKey)
{
    // The first person gets 00:41:17, the second 00:42:17 and so on. The minutes are not carried
    // into hours, so the times are valid for at most 19 people, up to 00:59:17. The idKey tells
    // distribute whether an id is a guest's or an entry's.
    Json scores = Json::array();
    for (int minute = 41; const Json* person : people.where("trial_id", idOf(trial)))
        scores.push_back(
            {{idKey, idOf(*person)}, {"results", Json::array({"00:" + std::to_string(minute++) + ":17"})}});
    distribute(db, trial, {{"scores", scores}, {"show_rank", true}, {"change_results", true}});
}

const Json& addClosedEvent(Seeder& seeder, const demo::Event& event, const Seeder::Setting& setting)
{
    Database& db = seeder.db;
    const Json& trial = seeder.addEvent(seeder.eventFields(event, setting));
    seeder.addPodium(trial);
    // The order sets the times: bib 101 gets 00:41:17, the two guests who share 202 get 00:42:17
    // and 00:43:17, and 505 comes last with 00:46:17.
    for (const char* bib : {demo::loneBib, demo::sharedBib, demo::sharedBib, "303", "404", "505"})
        inviteSomeone(seeder, trial, bib);
    runRace(db, trial, db.guests, "pre_user_id");
    // She is enrolled after the race has run and is not among the guests scored, so she has taken
    // part but holds no result.
    enrol(db, trial, seeder.account(demo::claimant), {});
    return trial;
}

void addOtherPeoplesEvents(Seeder& seeder)
{
    Database& db = seeder.db;
    // The return type auto& hands back the stored trial; a plain auto would copy it.
    const auto addOpen = [&](const demo::Event& event, const Seeder::Setting& setting,
                             const Json& details) -> auto&
    {
        const Json& trial = seeder.addEvent(with(seeder.eventFields(event, setting), details));
        seeder.addPodium(trial);
        seeder.addCrowd(trial, 1, 3);
        return trial;
    };
    invite(seeder, addOpen(demo::openEvent, {"10 km", "Tours", 21}, {{"is_public", false}}),
           {{"bib_number", "12"}});
    addOpen(demo::limitedEvent, {"Cross court", "Limoges", 35}, {{"limited_registration", true}});
    // This event and the next share one code, so a search for "DUO" has to offer both.
    addOpen({"", "Duo des Cimes", demo::codeOfTwoEvents}, {"18 km", "Gap", 50, "Temps", "event-mountain"},
            {{"is_public", false}});
    addOpen({"", "Duo des Dunes", demo::codeOfTwoEvents}, {"14 km", "Arcachon", 64, "Temps", "event-coast"},
            {{"is_public", false}});

    addClosedEvent(seeder, demo::closedEvent, {"10 km", "Sète", -20, "Temps", "event-coast"});
    // The offsets are in days: -50 against the -20 of the event above puts this one thirty days
    // earlier.
    const Json& other = addClosedEvent(seeder, demo::otherClosedEvent, {"11 km", "Beaune", -50});
    // Calling back() needs at least one result, which the race run in addClosedEvent provides.
    db.results.update(*db.results.where("trial_id", idOf(other)).back(), {{"code", demo::resultCode}});
    seeder.addEvent(with(seeder.eventFields({"", "Course des Voisins", ""}, {"5 km", "Albi", -70}),
                         {{"is_public", false}}));
}

void addRaceDay(Seeder& seeder)
{
    const Json& trial = seeder.addOwnEvent(
        seeder.eventFields(demo::raceDay, {"10 km", "Lyon", 0, "Temps", "event-coast"}), true);
    seeder.addPodium(trial);
    seeder.enter(trial, seeder.account(demo::runner), 1);
    // Seven people from bib 2 on make bibs 2 to 8, which with the runner's 1 are the entries with
    // accounts. Bibs 9 and 10 follow as mere guests.
    seeder.addCrowd(trial, 2, 7);
    for (const char* bib : {"9", "10"})
        inviteSomeone(seeder, trial, bib);
    // The trial_access right also makes the event appear among the timekeeper's own trials in the
    // search.
    seeder.db.rights.add({{"trial_id", idOf(trial)},
                          {"user_id", idOf(seeder.account(demo::timekeeper))},
                          {"trial_access", true},
                          {"input_results_permitted", true}});
}

void addMultiRaceEvent(Seeder& seeder)
{
    Database& db = seeder.db;
    const Json details{{"sponsor_id", idOf(db.sponsors.first("name", "Cimavent"))},
                       {"app_services", Json::array({service("Médaille Customisée")})}};
    const Json& event = seeder.addOwnEvent(
        with(seeder.eventFields(demo::multiRaceEvent, {"Trail", "Chamonix", 0, "Temps", "event-mountain"}),
             details),
        true);
    // Each race gets its own hundred: bibs 101 to 106, 201 to 206 and 301 to 306.
    for (int hundreds = 1; const char* name : {"Découverte 9 km", "Balcons 24 km", "Intégrale 48 km"}) {
        const Json& race = seeder.addRace(event, name);
        seeder.addPodium(race);
        seeder.addCrowd(race, 100 * hundreds++ + 1, 6);
    }

    // Only the first race is run, so the other two keep participants without results.
    const Json& first = *racesOf(db, event).front();
    runRace(db, first, db.entries, "trial_user_id");
    // Of the six results, 1 and 2 are discovered and shared, 3 and 4 only discovered, and 5 and 6
    // neither.
    for (int place = 1; const Json* result : db.results.where("trial_id", idOf(first))) {
        db.results.update(*result, {{"discovered", place <= 4}, {"shared", place <= 2}});
        ++place;
    }
}

void addTeamEvent(Seeder& seeder)
{
    // The teams are part of the event's fields and so are built before the event exists, which is
    // why they take its id from the demo constants. The team number is the array size before the
    // push plus one, giving "1", "2" and "3".
    Json teams = Json::array();
    for (const char* name : {"Les Hérons", "Les Loutres", "Les Castors"}) {
        teams.push_back({{"id", newGuid()},
                         {"trial_id", demo::teamEvent.id},
                         {"team_number", std::to_string(teams.size() + 1)},
                         {"team_name", name}});
    }
    const Json details{
        {"teams", teams}, {"use_teams", true}, {"team_requested", true}, {"bib_number_requested", false}};
    const Json& trial = seeder.addOwnEvent(
        with(seeder.eventFields(demo::teamEvent, {"Relais 4 x 5 km", "Nantes", 7, "Classement"}), details),
        true);
    seeder.addPodium(trial);
    // Bibs 1 to 3 join team 1 and bibs 4 to 6 team 2. The invited guest, with bib 7, is meant for
    // team 2 as well, so team 3 stays empty.
    seeder.addCrowd(trial, 1, 3, "1");
    seeder.addCrowd(trial, 4, 3, "2");
    invite(seeder, trial, {{"bib_number", "7"}, {"team_number", "2"}});
}

void addDrafts(Seeder& seeder)
{
    // The final false keeps these events unlaunched, where the other helpers pass true.
    const auto addDraft = [&](const demo::Event& event, const Seeder::Setting& setting,
                              const Json& details) -> auto&
    {
        return seeder.addOwnEvent(with(seeder.eventFields(event, setting), details), false);
    };
    const Json& ready = addDraft(demo::draftEvent, {"8 km", "Strasbourg", 45},
                                 {{"app_services", Json::array({service("Médaille Customisée")})},
                                  {"address_number", "1"},
                                  {"address_street", "place Kléber"},
                                  {"address_zip_code", "67000"}});
    seeder.addPodium(ready);
    for (const char* bib : {"1", "2"})
        inviteSomeone(seeder, ready, bib);

    const Json& twoRaces =
        addDraft(demo::twoRaceDraft, {"Triathlon", "Aix-les-Bains", 90, "Temps", "event-mountain"}, {});
    // These races get neither podium nor people, as demo::twoRaceDraft promises.
    for (const char* name : {"Sprint", "Distance olympique"})
        seeder.addRace(twoRaces, name);

    // The empty type and the lack of a podium are deliberate: demo::typelessEvent must not be
    // launchable.
    seeder.addCrowd(addDraft(demo::typelessEvent, {"15 km", "Bourges", 60, ""}, {}), 1, 2);

    const Json& unpaid = addDraft(demo::unpaidEvent, {"6 km", "Vire", 28}, {{"ordered", false}});
    seeder.addPodium(unpaid);
    seeder.addCrowd(unpaid, 1, 2);

    const Json& unpaidRaces =
        addDraft(demo::unpaidRaceEvent, {"Duathlon", "Luçon", 35}, {{"ordered", false}});
    // Bibs run from 101 to 103 in the first race and from 201 to 203 in the second.
    for (int hundreds = 1; const char* name : {"Découverte", "Élite"}) {
        const Json& race = seeder.addRace(unpaidRaces, name);
        seeder.addPodium(race);
        seeder.addCrowd(race, 100 * hundreds++ + 1, 3);
    }

    const Json& friends = addDraft(demo::privateEvent, {"Doublette", "Cassis", 14, "Points", "event-coast"},
                                   {{"private_event", true},
                                    {"is_public", false},
                                    {"ordered", false},
                                    {"use_bib_number", false},
                                    {"bib_number_requested", false}});
    seeder.addPodium(friends);
    for (int guest = 0; guest < 3; ++guest)
        inviteSomeone(seeder, friends, "");
}

/// The ids are those that the app's registration desk is built with.
void addDeskEvent(Seeder& seeder)
{
    Database& db = seeder.db;
    const Json& event = seeder.addOwnEvent(
        seeder.eventFields(demo::deskEvent, {"Course de plage", "Berck", 3, "Classement", "event-coast"}),
        true);
    // The reference is used again after four more races are added, so the table must keep its rows
    // in place.
    const Json& first = seeder.addRace(event, "Vintage", "9c02e189-0638-4058-ab5b-a07f12d8f087");
    seeder.addRace(event, "Rovanel", "541eeb5c-ae9c-441a-8c19-6d008aed0905");
    seeder.addRace(event, "Espoirs", "10ec1c94-ca59-42b5-96c2-fdffd07943ae");
    seeder.addRace(event, "Juniors", "6b53dd16-5a81-4332-9962-971575f0d131");
    seeder.addRace(event, "Motos", "bfd60791-c7d3-495c-9081-6e5dd7adda32");
    for (const Json* race : racesOf(db, event))
        seeder.addPodium(*race);

    seeder.enter(first, seeder.account(demo::codeUser), std::stoi(demo::deskBib));
    // Two calls for one person each give both the bib 202; a single call for two would number them
    // 202 and 203.
    for (int namesake = 0; namesake < 2; ++namesake)
        seeder.addCrowd(first, std::stoi(demo::sharedBib), 1);
    // Runs after all three entries of the first race are in, since an entry added later would get
    // no code here.
    for (const Json* entry : db.entries.where("trial_id", idOf(first)))
        giveCode(db, db.users.find(text(*entry, "user_id")));
}

} // namespace

// The order matters for the invited account: its invitation to the team event has to be made after
// the one to the open event, to be the more recent of the two.
void seedEvents(Seeder& seeder)
{
    addOtherPeoplesEvents(seeder);
    addRaceDay(seeder);
    addMultiRaceEvent(seeder);
    addTeamEvent(seeder);
    addDrafts(seeder);
    addDeskEvent(seeder);
}

} // namespace velk::standin
