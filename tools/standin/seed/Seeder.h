#pragma once

#include "standin/seed/Demo.h"
#include "standin/server/Call.h"

namespace velk::standin {

/// The URL of a served bundle such as "Trophies/cup-gold".
std::string bundleUrl(const std::string& path);
/// The reference to the bundle `name` of `folder`, whose one object has the same name.
Json bundleReference(const std::string& folder, const std::string& name);

/// What the seeds are written with.
struct Seeder {
    Database& db;

    const Json& addAccount(const demo::Account& account, const Json& details = {});
    const Json& account(const demo::Account& account) const;
    /// The identity of an invented person; each number gives another address.
    static Json passerBy(int number);

    /// The id of the first catalogue trophy with that model.
    const std::string& trophy(const std::string& model) const;
    const std::string& type(const std::string& name) const;

    struct Setting {
        const char* race;
        const char* city;
        /// From today; the event closes that evening, and an event of today a month later.
        int days;
        const char* type = "Temps";
        const char* photo = "event-forest";
    };
    /// The fields of a public event that uses bibs.
    Json eventFields(const demo::Event& event, const Setting& setting);
    /// A launched event of someone outside the demo.
    const Json& addEvent(const Json& fields);
    const Json& addOwnEvent(const Json& fields, bool launched);
    const Json& addRace(const Json& event, const std::string& name, const std::string& id = {});
    /// Gold, silver and bronze, and a finisher's medal for everybody else.
    void addPodium(const Json& trial);

    const Json& enter(const Json& trial, const Json& user, int bib, const std::string& team = {});
    /// Registers `count` invented people with the bibs from `firstBib` on.
    void addCrowd(const Json& trial, int firstBib, int count, const std::string& team = {});
    /// A discovered result, with its registration.
    const Json& addResult(const Json& trial, const Json& user, int rank, const std::string& score,
                          const std::string& trophyId);

    int peopleInvented = 0;
};

void seedCatalogue(Seeder& seeder);
void seedCollections(Seeder& seeder);
void seedEvents(Seeder& seeder);

} // namespace velk::standin
