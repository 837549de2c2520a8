/*
 * Builds the participant's collection of past results, each with its own event, podium and trophy.
 * The table of memories drives the main loop, and the rows it creates are then adjusted by their
 * position in that table. Last, two other accounts receive results in some of the same events. The
 * trophies, the sponsor and the catalogue category have to be seeded before.
 */
#include "standin/model/Pictures.h"
#include "standin/seed/Seeder.h"

namespace velk::standin {
namespace {

// The table below is sized by demo::participantResultCount: an extra entry does not compile, but a
// missing one leaves a last entry with null pointers, so change both together.
struct Memory {
    const char* event;
    Seeder::Setting setting;
    // Zero, with an empty score, is for an event without ranking, such as "Marche des Remparts".
    int rank;
    const char* score;
    const char* model;
    const char* category = "";
};

/// Newest first.
const Memory memories[demo::participantResultCount] = {
    {"Semi-marathon de Bordeaux",
     {"21 km", "Bordeaux", -12, "Temps", "event-coast"},
     1,
     "01:24:37",
     "medal-gold",
     "Course à pied"},
    {"Trail du Vercors",
     {"32 km", "Villard-de-Lans", -47, "Temps", "event-mountain"},
     3,
     "03:41:09",
     "designed",
     "Mes exploits"},
    {"Open de Biarritz",
     {"Simple dames", "Biarritz", -83, "Classement", "event-coast"},
     1,
     "1",
     "cup-gold",
     "Mes exploits"},
    {"Traversée du lac d'Annecy",
     {"2,4 km", "Annecy", -131, "Temps", "event-mountain"},
     2,
     "00:38:52",
     "medal-silver"},
    {"Challenge des Quatre Saisons", {"Général", "Dijon", -176, "Points"}, 4, "284", "shield-seasons"},
    {"Marathon de Normandie",
     {"42 km", "Caen", -224, "Temps", "event-coast"},
     128,
     "03:29:14",
     "medal-finisher",
     "Course à pied"},
    {"Nuit des Étoiles", {"12 km", "Chartres", -290}, 5, "00:52:40", "star-gold", "Course à pied"},
    {"Cyclo des Volcans",
     {"110 km", "Volvic", -355, "Temps", "event-mountain"},
     3,
     "03:52:26",
     "medal-bronze"},
    {"Slalom des Écrins", {"Géant", "Briançon", -420, "Classement", "event-mountain"}, 2, "2", "cup-silver"},
    {"Six Heures de Fontainebleau",
     {"Solo", "Fontainebleau", -515, "Distance"},
     7,
     "61.80",
     "medal-portrait"},
    {"Foulées du Vieux-Port",
     {"10 km", "Marseille", -640, "Temps", "event-coast"},
     2,
     "00:39:58",
     "medal-silver",
     "Course à pied"},
    {"Marche des Remparts",
     {"8 km", "Saint-Malo", -790, "Participation", "event-coast"},
     0,
     "",
     "medal-finisher"},
};

// Has to run before the loop over the memories, which finds these two categories by name.
void addCategories(Database& db, const Json& user)
{
    db.categories.add({{"user_id", idOf(user)},
                       {"order", 1},
                       {"type", "Catalog"},
                       {"name", "Course à pied"},
                       {"catalog_category_id", idOf(db.catalogCategories.first("name", "Course à pied"))}});
    db.categories.add({{"user_id", idOf(user)},
                       {"order", 2},
                       {"type", "Custom"},
                       {"name", "Mes exploits"},
                       {"color", "Orange"}});
}

} // namespace

void seedCollections(Seeder& seeder)
{
    Database& db = seeder.db;
    const Json& participant = seeder.account(demo::participant);
    addCategories(db, participant);

    // Both lists run parallel to the memories, so trials[5] is "Marathon de Normandie". They hold
    // pointers to stored rows while more rows are added, which requires that the tables never move
    // them.
    Rows trials;
    Rows results;
    for (const Memory& memory : memories) {
        const Json& trial = seeder.addEvent(seeder.eventFields({"", memory.event, ""}, memory.setting));
        seeder.addPodium(trial);
        const Json& result =
            seeder.addResult(trial, participant, memory.rank, memory.score, seeder.trophy(memory.model));
        // A memory whose category name matches no row is left without a category.
        if (const Json& category = db.categories.first("name", memory.category); !category.is_null())
            db.results.update(result, {{"categories_id", Json::array({idOf(category)})}});
        trials.push_back(&trial);
        results.push_back(&result);
    }

    // Between them, the results show everything that the viewer can do.
    for (const int sponsored : {0, 1})
        db.trials.update(*trials[sponsored], {{"sponsor_id", idOf(db.sponsors.first("name", "Cimavent"))}});
    // The indexes from here on are positions in the memories; inserting or moving an entry there
    // shifts these features to other results.
    db.results.update(*results[0], {{"certified", true}});
    db.trials.update(*trials[3], {{"is_result_editable", true}});
    db.results.update(*results[6], {{"background_image_id", assetPicture(db, "jpeg/backdrop-night.jpg")}});
    db.results.update(*results[8], {{"user_background", bundleReference("Backgrounds", "daylight")},
                                    {"black_background_icons", true}});

    const Json& winner = seeder.account(demo::winner);
    // The ranks and times have to agree with the participant's in the same event: she is 128th in
    // 03:29:14, so 212th in 03:48:30 fits.
    seeder.addResult(*trials[5], winner, 212, "03:48:30", seeder.trophy("medal-finisher"));
    // This is the winner's one undiscovered result, beside the discovered one above. Places 2 and
    // 3 of this event follow the participant's first place in 01:24:37.
    db.results.update(seeder.addResult(*trials[0], winner, 2, "01:25:12", seeder.trophy("medal-silver")),
                      {{"discovered", false}});
    seeder.addResult(*trials[0], seeder.account(demo::codeUser), 3, "01:26:45",
                     seeder.trophy("medal-finisher"));
}

} // namespace velk::standin
