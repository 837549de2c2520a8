/*
 * Fills the tables of categories, trophies, stickers, result types, banners and sponsors. It first
 * adds the standard models without a category, then repeats them for each edition of each sport.
 * The sticker medals follow the sports because they look up stickers by the sports' names. Other
 * seeds find the sponsor "Cimavent" and the category "Course à pied" by name, so they have to run
 * after this one.
 */
#include "standin/model/Pictures.h"
#include "standin/seed/Seeder.h"

namespace velk::standin {
namespace {

// The id selects the picture files, such as sticker-running.png and category-running, while the
// name is what other code looks up.
struct Sport {
    std::string id;
    const char* name;
    /// The catalogue offers every model once for each of these.
    std::vector<std::string> editions;
};

// The 19 editions times 8 standard models, plus the 8 models without a category, give the 160 of
// demo::catalogueSize. One more edition adds 8 trophies, so that constant has to change with this
// table.
const Sport sports[] = {
    {"running", "Course à pied", {"Marathon", "Sprint", "Cross"}},
    {"cycling", "Cyclisme", {"Route", "VTT", "Piste"}},
    {"swimming", "Natation", {"Bassin", "Eau libre"}},
    {"football", "Football", {"Tournoi", "Futsal"}},
    {"tennis", "Tennis", {"Simple", "Double"}},
    {"basketball", "Basket", {"Playground", "Championnat"}},
    {"skiing", "Ski", {"Slalom", "Biathlon", "École de ski"}},
    {"trail", "Trail", {"Sommets", "Ultra"}},
};

struct Model {
    std::string stem;
    std::string name;
    const char* background;
    // Entries that end at the background cost 0 and have two sides; shield-seasons sets both
    // values, to a price of 3 and four sides.
    double price = 0;
    int sides = 2;
};

const Model standardModels[] = {
    {"medal-gold", "Médaille d'or", "midnight"},     {"medal-silver", "Médaille d'argent", "lagoon"},
    {"medal-bronze", "Médaille de bronze", "ember"}, {"medal-finisher", "Médaille finisher", "forest"},
    {"cup-gold", "Coupe d'or", "velvet", 2},         {"cup-silver", "Coupe d'argent", "midnight", 2},
    {"star-gold", "Étoile d'or", "violet"},          {"shield-seasons", "Quatre saisons", "lagoon", 3, 4},
};

const Model templates[] = {
    {"template-laurel", "Laurier", "midnight"},
    {"template-sun", "Soleil", "ember"},
    {"template-hexagon", "Hexagone", "lagoon"},
    {"template-rosette", "Rosace", "forest", 2},
};

Json xyz(const Json& value)
{
    return {{"x", value}, {"y", value}, {"z", value}};
}

Json trophyOf(const Model& model)
{
    // The prefix goes straight before the stem: medal-gold gives Trophies/medal-gold,
    // Trophies/imedal-gold for the image and Trophies/cmedal-gold for the carousel.
    const auto url = [&](const char* prefix) {
        return bundleUrl(std::string("Trophies/") + prefix + model.stem);
    };
    // In available_rotation all axes start out true for a two-sided model and false for any other,
    // and then y is set to true. So medal-gold may turn about x, y and z, but the four-sided
    // shield-seasons about y only.
    return {{"model", model.stem},
            {"name", model.name},
            {"catalog_name", model.name},
            {"price", model.price},
            {"side_count", model.sides},
            {"file",
             {{"trophy_url", url("")}, {"image_url", url("i")}, {"carousel_url", url("c")}, {"version", 1}}},
            {"background", bundleReference("Backgrounds", model.background)},
            {"position", xyz(0)},
            {"rotation", xyz(0)},
            {"rotation_speed", xyz(0)},
            {"scale", xyz(1)},
            {"available_rotation", with(xyz(model.sides == 2), {{"y", true}})}};
}

/// The finisher's medal has its pictures as PNG files, the others as bundles.
Json standardTrophy(Database& db, const Model& model)
{
    Json trophy = trophyOf(model);
    if (model.stem == "medal-finisher") {
        trophy["image_id"] = assetPicture(db, "png/" + model.stem + "-list.png");
        trophy["carrousel_image_id"] = assetPicture(db, "png/" + model.stem + "-carrousel.png");
    }
    return trophy;
}

// The order is one more than the number of categories before the add. On an empty table "custom"
// gets 1, "running" 2 and "trail" 9, so the order of calls is the order of the catalogue.
const Json& addCategory(Database& db, const std::string& id, const std::string& name)
{
    return db.catalogCategories.add(
        {{"name", name},
         {"order", db.catalogCategories.all().size() + 1},
         {"image", with(bundleReference("Categories", "category-" + id), {{"version", "1"}})}});
}

void addSticker(Database& db, const Sport& sport)
{
    // One picture serves as both image and albedo map; the normal and metallic maps are the same
    // files for all sports.
    const std::string image = assetPicture(db, "png/sticker-" + sport.id + ".png");
    db.stickers.add({{"name", sport.name},
                     {"image_id", image},
                     {"albedo_map_id", image},
                     {"normal_map_id", assetPicture(db, "png/sticker-normal.png")},
                     {"metallic_map_id", assetPicture(db, "png/sticker-metallic.png")},
                     {"color", "FFFFFFFF"},
                     {"smoothness", 0.5},
                     {"standard", true}});
}

void addSport(Database& db, const Sport& sport)
{
    addSticker(db, sport);
    const Json& category = addCategory(db, sport.id, sport.name);
    for (const std::string& edition : sport.editions) {
        // The model is copied so that its name can be extended for one trophy: "Médaille d'or"
        // becomes "Médaille d'or Marathon". The stem stays as it was, so all editions share the
        // same files and the finisher's medal is still recognised by standardTrophy.
        for (Model model : standardModels) {
            model.name += " " + edition;
            db.trophies.add(with(standardTrophy(db, model), {{"catalog_category_id", idOf(category)}}));
        }
    }
}

void addStickerMedals(Seeder& seeder)
{
    Database& db = seeder.db;
    // Finds the stickers that addSport stored under the sport's name, so renaming a sport means
    // changing the names used below.
    const auto sticker = [&](const char* name) { return idOf(db.stickers.first("name", name)); };
    for (const Model& model : templates)
        db.trophies.add(with(trophyOf(model), {{"is_template", true}}));
    // The example that the offers screen asks for by name.
    db.trophies.add(with(trophyOf({"medal-portrait", "MedailleCreation", "violet"}),
                         {{"sticker_id", sticker("Course à pied")}, {"unlisted", true}}));
    // The file URLs are built from template-laurel before the model is replaced by "designed". The
    // medal thus keeps the laurel's files under a model name of its own, which the seeded results
    // use to ask for it.
    db.trophies.add(with(trophyOf({"template-laurel", "Laurier des Aiguilles", "midnight"}),
                         {{"model", "designed"},
                          {"sticker_id", sticker("Trail")},
                          {"user_id", idOf(seeder.account(demo::organiser))}}));
}

void addTypes(Database& db)
{
    const auto add = [&](const char* name, const char* mode, const char* format, const char* suffix,
                         bool highest) {
        // For times and ranks the lowest value wins, as 00:39:58 beats 00:41:17 and 1 beats 2; for
        // points and distance the highest does.
        db.trialTypes.add({{"name", name},
                           {"result_assignment_mode", mode},
                           {"format", format},
                           {"suffix", suffix},
                           {"highest_score_wins", highest},
                           {"rounds_count", 1}});
    };
    add("Temps", "Score", "hh:mm:ss", "", false);
    add("Classement", "Rank", "D", "", false);
    add("Points", "Score", "D", "pts", true);
    add("Distance", "Score", "F2", "km", true);
    add("Participation", "None", "", "", false);
}

void addAdverts(Database& db)
{
    const auto banner = [&](const std::string& name, int weight, const std::string& link) {
        db.banners.add(with(bundleReference("Banners", "banner-" + name),
                            {{"weight", weight}, {"http_pub_link", link}}));
    };
    // This one is built into the app, and so has no URL.
    db.banners.add({{"file_name", "banner-organisers"}, {"weight", 2}, {"http_pub_link", "OrganizerSpace"}});
    banner("cimavent", 3, "https://cimavent.example");
    banner("aubrelle", 1, "https://aubrelle.example");
    banner("rouelibo", 1, "");

    // The file_name set here carries the link after a "#", behind the name of the picture.
    db.sponsors.add({{"name", "Cimavent"},
                     {"url", "https://cimavent.example"},
                     {"position", 2},
                     {"image_id", assetPicture(db, "png/logo-cimavent.png")},
                     {"image", with(bundleReference("Sponsors", "logo-cimavent"),
                                    {{"file_name", "logo-cimavent#https://cimavent.example"}})}});
}

} // namespace

void seedCatalogue(Seeder& seeder)
{
    Database& db = seeder.db;
    // Added first to take the first place in the order; none of the trophies seeded here belong to
    // it.
    addCategory(db, "custom", "Personnalisée");
    for (const Model& model : standardModels)
        db.trophies.add(standardTrophy(db, model));
    for (const Sport& sport : sports)
        addSport(db, sport);
    addStickerMedals(seeder);
    addTypes(db);
    addAdverts(db);
}

} // namespace velk::standin
