/*
 * Fills a database through one Seeder per entry point. seedDemo writes accounts, catalogue,
 * collections and events in that order. seedLarge adds to its result and needs what is stored
 * there: the organiser's account, the medals and at least demo::catalogueSize trophies.
 */
#include "standin/seed/Seed.h"

#include "standin/model/Pictures.h"
#include "standin/seed/Seeder.h"

namespace velk::standin {
namespace {

void seedAccounts(Seeder& seeder)
{
    Database& db = seeder.db;
    const Json woman{{"genre", "Mme"}};
    const Json& participant =
        seeder.addAccount(demo::participant, with(woman, {{"phone_number", "+33 639981234"},
                                                          {"address_number", "14"},
                                                          {"address_street", "rue des Tanneurs"},
                                                          {"address_zip_code", "33000"},
                                                          {"address_city", "Bordeaux"},
                                                          {"address_country", "France"}}));
    db.users.update(participant, {{"image_id", assetPicture(db, "jpeg/profile-1.jpg")}});

    db.users.update(seeder.addAccount(demo::organiser, with(woman, {{"phone_number", "+33 639985678"}})),
                    {{"pro_user", true},
                     {"sign_in_code", demo::demonstrationCode},
                     {"image_id", assetPicture(db, "jpeg/profile-2.jpg")}});

    for (const auto& account : {demo::timekeeper, demo::newcomer, demo::runner, demo::invited})
        seeder.addAccount(account);
    for (const auto& account : {demo::winner, demo::claimant})
        seeder.addAccount(account, woman);
    seeder.addAccount(demo::socialUser, with(woman, {{"password", ""}, {"facebook_code", demo::socialCode}}));

    const std::string digits = demo::codeDigits;
    // addAccount ends by setting has_logged_in to true, so false has to come in an update after
    // it. The phone number, last_phone_digits and sign_in_code share the same digits and must
    // agree.
    db.users.update(
        seeder.addAccount(demo::codeUser, {{"password", ""}, {"phone_number", "+33 63998" + digits}}),
        {{"last_phone_digits", digits},
         {"pin_code", demo::codePin},
         {"sign_in_code", digits + demo::codePin},
         {"has_logged_in", false},
         {"pre_inscription_organizer", {{"name", "Le Sablore"}}}});
}

void seedBigCollections(Seeder& seeder)
{
    const Json& small = seeder.addAccount(demo::collectorOf100, {{"genre", "Mme"}});
    const Json& large = seeder.addAccount(demo::collectorOf1000);
    const auto kinds = split("Foulées,Corrida,Trail,Ronde,Cross,Boucles,Défi", ',');
    const auto cities = split("Lille Rennes Dijon Nice Metz Pau Brest Reims Nîmes Colmar Vannes", ' ');
    const Rows trophies = seeder.db.trophies.all();
    for (int i = 0; i < 1000; ++i) {
        const std::string& city = cities[i % cities.size()];
        // Race i lies 1 + i days back and bears the number 1000 - i, so yesterday's is n° 1000 and
        // the oldest is n° 1.
        const std::string name = kinds[i % kinds.size()] + " de " + city + " n° " + std::to_string(1000 - i);
        const Json& trial =
            seeder.addEvent(with(seeder.eventFields({"", name.c_str(), ""}, {"10 km", city.c_str(), -1 - i}),
                                 {{"is_public", false}}));
        // Both parts keep two digits: minutes run from 35 to 59 and seconds from 10 to 59, so i =
        // 26 gives 00:36:36.
        const std::string time = "00:" + std::to_string(35 + i % 25) + ":" + std::to_string(10 + i % 50);
        const std::string& trophy = idOf(*trophies[i % demo::catalogueSize]);
        seeder.addResult(trial, large, 1 + i % 40, time, trophy);
        // The hundred most recent races go to both collectors. The small one ranks one place
        // lower, which also keeps their bibs apart in addResult.
        if (i < 100)
            seeder.addResult(trial, small, 2 + i % 40, time, trophy);
    }
}

} // namespace

void seedDemo(Database& db)
{
    // Accounts and catalogue go first because Seeder::account and Seeder::trophy refuse records
    // that are not stored yet.
    Seeder seeder{db};
    seedAccounts(seeder);
    seedCatalogue(seeder);
    seedCollections(seeder);
    seedEvents(seeder);
}

void seedLarge(Database& db)
{
    // Numbers from 1000 on stay clear of those that the demo used from 0 on, and so of their email
    // addresses, as long as it invents at most 1000 people.
    Seeder seeder{.db = db, .peopleInvented = 1000};
    seedBigCollections(seeder);
    const Json& race = seeder.addOwnEvent(seeder.eventFields(demo::hugeEvent, {"42 km", "Paris", 0}), true);
    seeder.addPodium(race);
    seeder.addCrowd(race, 1, 5000);
}

} // namespace velk::standin
