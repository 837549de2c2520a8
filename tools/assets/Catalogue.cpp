/*
 * Draws and models the assets, then writes them as glb bundles, as PNG or JPEG pictures, or as
 * both. Each group has a function that builds its images or models, turns them into bundles and
 * hands the bytes to Output under a path from served() or builtIn(). What goes to Output::show()
 * lands on the contact sheet in the order of the calls. makeCatalogue() runs the groups in
 * parallel on copies of the output and joins their pictures afterwards, so no two groups may write
 * the same path or rely on each other's files.
 */
#include "Catalogue.h"

#include "Output.h"
#include "art/Scenery.h"
#include "model/Bundles.h"
#include "model/Renderer.h"
#include "trophies/Awards.h"
#include "trophies/Fittings.h"
#include "trophies/Medals.h"

#include <future>

namespace velk::assets {
namespace {

constexpr QRgb navy = 0x14213f, wine = 0x45101c, pine = 0x0d3026, plum = 0x2a1648, teal = 0x0b3340;
constexpr QRgb white = 0xf6f3ec, red = 0xc9202f, blue = 0x1c48a8, green = 0x178052, amber = 0xf2b233;

// For "Trophies" and "medal-gold" this gives "server/Trophies/medal-gold-Ios.glb". Both values go
// into one arg() call, so a percent sign in the folder cannot be taken for the second marker.
QString served(const QString& folder, const QString& name)
{
    return QString("server/%1/%2-Ios.glb").arg(folder, name);
}

QString builtIn(const QString& folder, const QString& name)
{
    return QString("builtin/%1/%2.glb").arg(folder, name);
}

// Takes served or builtIn as pathOf: the two share a signature, and a parameter of that function
// type becomes a pointer that fits either. The name is used twice, for the path and for the
// bundle.
void writePicture(Output& output, decltype(served) pathOf, const QString& folder, const QString& name,
                  const QImage& image)
{
    output.write(pathOf(folder, name), pictureBundle(name, image));
    output.show(image);
}

// One rendering in two forms: the image for PNG files and the contact sheet, the bundle for the
// glb file.
struct TrophyPicture {
    QImage image;
    QByteArray bundle;
};

// Renders a model and bundles the picture. If a part's material is named stickerPart, the bundle
// also gets stickerPlaces and the rectangle that this part covers. Otherwise stickerPlaces goes
// unused and the model is shown at a slight angle.
TrophyPicture photograph(const QString& name, const Model& model, QSize size,
                         const QStringList& stickerPlaces)
{
    // These texts reach only the rendered picture. The model stays unchanged, and its own bundle
    // is made without them.
    Shot shot{.size = size, .texts = {{"prenom_nom", "VELKCUP"}, {"classement", "★ ★ ★"}}};
    const auto seat =
        std::ranges::find(model.parts, stickerPart, [](const Part& p) { return p.material.name; });
    if (seat == model.parts.end()) {
        shot.yaw = -14;
        shot.pitch = 7;
        const QImage image = render(model, shot);
        return {image, pictureBundle(name, image)};
    }
    // Seen square on, so that a round sticker fits its seat.
    const Bounds box = seat->mesh.transformed(projection(model, shot)).bounds();
    const QImage image = render(model, shot);
    return {image,
            pictureBundle(name, image, stickerPlaces, QRectF(box.low.toPointF(), box.high.toPointF()))};
}

// The "i" keeps this name apart from the trophy's own and from the "c" of the carrousel picture,
// which matters because serveTrophy() puts all three in one folder.
TrophyPicture listPicture(const QString& stem, const Model& model)
{
    return photograph("i" + stem, model, {400, 400}, {"pastille"});
}

// Both sticker places go with one rectangle, since photograph() passes a single one for the whole
// list.
TrophyPicture carrouselPicture(const QString& stem, const Model& model)
{
    return photograph("c" + stem, model, {600, 1000}, {"pastille", "pastilleSprite"});
}

// Writes five files. For "medal-gold" they are the bundles medal-gold, imedal-gold and cmedal-gold
// in server/Trophies, each ending in "-Ios.glb", and medal-gold-list.png and
// medal-gold-carrousel.png in server/png. Only the carrousel picture goes on the contact sheet.
void serveTrophy(Output& output, const QString& stem, const Model& model)
{
    const TrophyPicture list = listPicture(stem, model), carrousel = carrouselPicture(stem, model);
    output.write(served("Trophies", stem), trophyBundle(stem, model));
    output.write(served("Trophies", "i" + stem), list.bundle);
    output.write(served("Trophies", "c" + stem), carrousel.bundle);
    output.servePicture(stem + "-list", list.image);
    output.servePicture(stem + "-carrousel", carrousel.image);
    output.show(carrousel.image);
}

void makeMedals(Output& output)
{
    serveTrophy(output, "medal-gold",
                starMedal({gold(), navy, {{blue, 1}, {amber, 1}, {blue, 5}, {white, 3}, {red, 3}}}));
    serveTrophy(output, "medal-silver",
                starMedal({silver(), navy, {{white, 1}, {blue, 6}, {0x6db8ee, 2}, {white, 2}}}));
    serveTrophy(output, "medal-bronze",
                starMedal({bronze(), pine, {{green, 3}, {white, 1}, {green, 5}, {amber, 2}}}));
    serveTrophy(output, "medal-finisher",
                enamelMedal({silver(), teal, {{teal, 2}, {white, 1}, {0xf26a2b, 6}, {white, 1}}}));
}

void makeStickerMedals(Output& output)
{
    serveTrophy(output, "medal-portrait",
                portraitMedal({silver(), plum, {{0x5b34a6, 4}, {white, 1}, {0xd9418c, 4}}}));
    // No rim is named here, so the default applies; the three templates below choose their own.
    serveTrophy(output, "template-laurel",
                stickerMedal({gold(), navy, {{white, 1}, {blue, 7}, {amber, 1}, {white, 2}}}));
    serveTrophy(output, "template-sun",
                stickerMedal({gold(), wine, {{red, 4}, {0xf2782b, 3}, {amber, 3}}, Rim::Sun}));
    serveTrophy(output, "template-hexagon",
                stickerMedal({silver(), teal, {{teal, 2}, {0x14a3b0, 6}, {white, 2}}, Rim::Hexagon}));
    serveTrophy(output, "template-rosette",
                stickerMedal({bronze(), pine, {{white, 1}, {green, 4}, {white, 1}, {red, 3}}, Rim::Rosette}));
}

void makeAwards(Output& output)
{
    serveTrophy(output, "cup-gold", cup(gold(), wine));
    serveTrophy(output, "cup-silver", cup(silver(), navy));
    serveTrophy(output, "star-gold", starAward(gold(), plum));

    const QString stem = "shield-seasons";
    // At least two faces are needed. The first is copied into whole, so adding the second leaves
    // faces[0] as it was for its own bundle in the loop.
    const std::vector<Model> faces = seasonFaces();
    Model whole = faces[0];
    whole.add(faces[1].turned());
    serveTrophy(output, stem, whole);
    for (size_t i = 0; i < faces.size(); ++i) {
        const QString number = QString::number(i);
        // Faces count from 0. The path spells "_face0" while the bundle's name spells "_Face0", so
        // the two cannot stand in for each other where case matters.
        output.write(served("Trophies", stem + "_face" + number),
                     trophyBundle(stem + "_Face" + number, faces[i]));
    }
}

// Makes the same three kinds of bundle as serveTrophy(), but under builtin, with a different
// folder for each, and without PNG files.
void makeWelcomeTrophy(Output& output)
{
    const QString stem = "mp-90-181103-torvanic-bienvenue";
    const Model model =
        enamelMedal({gold(), navy, {{navy, 2}, {amber, 1}, {0x1f3a7a, 6}, {white, 1}, {amber, 2}}});
    const TrophyPicture carrousel = carrouselPicture(stem, model);
    output.write(builtIn("Trophy", stem), trophyBundle(stem, model));
    output.write(builtIn("Images/List", "i" + stem), listPicture(stem, model).bundle);
    output.write(builtIn("Images/Carousel", "c" + stem), carrousel.bundle);
    output.show(carrousel.image);
}

void makeBackgrounds(Output& output)
{
    // One background is built in and the others are served; apart from the path they are made
    // alike.
    const auto make = [&](decltype(served) pathOf, const char* folder, const char* name, QRgb shade,
                          QRgb light) {
        const QImage image = stage(shade, light);
        output.write(pathOf(folder, name), backgroundBundle(name, image));
        output.show(image);
    };
    make(builtIn, "Background", "ostrelunavrim2", 0x0b0e19, 0x7d8cc4);
    make(served, "Backgrounds", "midnight", 0x060b1e, 0x3f74e8);
    make(served, "Backgrounds", "lagoon", 0x03141b, 0x23a9c4);
    make(served, "Backgrounds", "ember", 0x150906, 0xe0712c);
    make(served, "Backgrounds", "forest", 0x04130e, 0x35a873);
    make(served, "Backgrounds", "velvet", 0x17050a, 0xd12f4f);
    make(served, "Backgrounds", "violet", 0x0e071e, 0x8b57e8);
    make(served, "Backgrounds", "daylight", 0xd9d5cf, 0xffffff);
}

void makePhotos(Output& output)
{
    // Each picture is written twice under one id: "profile-1" becomes server/png/profile-1.png and
    // server/jpeg/profile-1.jpg. It is shown once.
    const auto serve = [&](const QString& id, const QImage& image) {
        output.servePicture(id, image);
        output.servePicture(id, image, "JPEG");
        output.show(image);
    };
    const QSize tall(720, 1280), square(600, 600);
    // Designated initializers must follow the order in which the members are declared, so a new
    // one cannot go just anywhere. Members left out, such as .sea here, take their defaults.
    serve("backdrop-dusk", landscape(tall, {.sky = {0x120f2e, 0x3c2254, 0xa8505a},
                                            .land = 0x0d0a1e,
                                            .relief = 0.12f,
                                            .stars = true,
                                            .seed = 4}));
    serve("backdrop-night", landscape(tall, {.sky = {0x040816, 0x0d2140, 0x23587a},
                                             .land = 0x030812,
                                             .relief = 0.1f,
                                             .firs = true,
                                             .stars = true,
                                             .seed = 9}));
    serve("event-mountain",
          landscape(square,
                    {.sky = {0x3d7fd0, 0x9cc6ec, 0xfbe0c4}, .land = 0x1b2f57, .relief = 0.28f, .seed = 3}));
    serve("event-coast", landscape(square, {.sky = {0x4b4a9c, 0xe9788a, 0xffc57d},
                                            .land = 0x1c2f5e,
                                            .relief = 0.1f,
                                            .sea = true,
                                            .seed = 7}));
    serve("event-forest", landscape(square, {.sky = {0x6cb8c4, 0xc4e3cf, 0xf5efc0},
                                             .land = 0x0c3a30,
                                             .relief = 0.12f,
                                             .firs = true,
                                             .seed = 5}));
    serve("profile-1", portrait({0xf2c079, 0x1c5fa8, 0xf3c9a8, 0x5a3320, true}));
    serve("profile-2", portrait({0x8fc7d6, 0xd9532f, 0xb57a52, 0x1f1714}));
    serve("profile-3", portrait({0xb9d3a0, 0x5b34a6, 0xe8b892, 0xb5622a, true}));
}

void makeSports(Output& output)
{
    const struct {
        QString id;
        Icon icon;
        QRgb color;
    } sports[] = {{"running", Icon::Runner, 0xe0492f},   {"cycling", Icon::Bike, 0xd99712},
                  {"swimming", Icon::Swimmer, 0x1291c9}, {"football", Icon::Football, 0x1f9454},
                  {"tennis", Icon::Tennis, 0x7fa31c},    {"basketball", Icon::Basketball, 0xe06c16},
                  {"skiing", Icon::Skier, 0x4660cf},     {"trail", Icon::Hiker, 0x12857d}};
    // Every sport gives a sticker as a PNG file and a category tile as a bundle. The contact sheet
    // gets the sticker first, then the tile, which writePicture() shows itself.
    for (const auto& [id, icon, color] : sports) {
        const QImage image = sticker(icon, color);
        output.servePicture("sticker-" + id, image);
        output.show(image);
        writePicture(output, served, "Categories", "category-" + id, categoryTile(icon, color));
    }
    // These two maps take no icon or colour, so they are written once, outside the loop. They stay
    // off the contact sheet.
    output.servePicture("sticker-normal", stickerNormalMap());
    output.servePicture("sticker-metallic", stickerMetallicMap());
}

void makeCustomCategories(Output& output)
{
    writePicture(output, served, "Categories", "category-custom", categoryTile(Icon::Add, 0x39425c));
    const std::pair<const char*, QRgb> colors[] = {
        {"Rouge", 0xd23b3b},  {"Orange", 0xe8832a}, {"Beige", 0xc4a77d},
        {"Violet", 0x7e4fc4}, {"Vert", 0x2f9e5b},   {"Bleu", 0x2f74d0},
        {"Noir", 0x24262c},   {"Kaki", 0x7a7d45},   {"Gris", 0x858b96}};
    // Here the word alone names the file, as in "builtin/Categories/Rouge.glb", so changing its
    // spelling or case changes the path.
    for (const auto& [name, color] : colors)
        writePicture(output, builtIn, "Categories", name, categoryTile(Icon::Medal, color));
}

void makeSponsors(Output& output)
{
    const Brand water{"Aubrelle", "L’eau de source des grands efforts", Icon::Drop, 0x1170b0, 0xcdf0ff,
                      Face::Serif};
    const Brand gear{"CIMAVENT", "Équipé pour tous les sommets", Icon::Mountain, 0x14604f, 0xffd479};
    const Brand cycles{"rouelibo", "Des vélos qui vont plus loin", Icon::Bike, 0xb8302e, 0xffe6c7};
    const Brand own{"", "", Icon::Cup, 0x1d2a52, 0xf7c85c};
    // The name goes into the path in lower case, so brands that differ only in case would
    // overwrite each other's banner.
    for (const Brand& brand : {water, gear, cycles})
        writePicture(output, served, "Banners", "banner-" + brand.name.toLower(), banner(brand));
    // banner() knows nothing of these captions; captionedBundle() receives them beside the
    // finished picture. This bundle is written directly, so its banner does not appear on the
    // contact sheet.
    const QList<Caption> captions{{"BannerOrganisers", {304, 44, 720, 136}, 96, Qt::white, true},
                                  {"BannerOrganisersSlogan", {308, 176, 740, 60}, 40, own.accent}};
    output.write(builtIn("Pub", "banner-organisers"),
                 captionedBundle("banner-organisers", banner(own), captions));
    writePicture(output, served, "Sponsors", "logo-cimavent", logo(gear));
    output.servePicture("logo-cimavent", logo(gear));
}

} // namespace

// Expects an output that shows no pictures yet, as main() passes it. Every group's copy starts
// with whatever output already holds, and those pictures would come back once per group.
void makeCatalogue(Output& output)
{
    // Each group fills an output of its own, so the contact sheet keeps its order.
    std::vector<std::future<Output>> groups;
    for (auto make : {makeMedals, makeStickerMedals, makeAwards, makeWelcomeTrophy, makeBackgrounds,
                      makePhotos, makeSports, makeCustomCategories, makeSponsors}) {
        // The copy is taken on the calling thread, before any result is joined to output. Without
        // mutable the task could not fill its copy.
        groups.push_back(std::async(std::launch::async, [make, own = output]() mutable {
            make(own);
            return own;
        }));
    }
    // get() waits for the groups in the order they were started, so a group that finishes early
    // still keeps its place.
    for (std::future<Output>& group : groups)
        output.show(group.get());
}

} // namespace velk::assets
