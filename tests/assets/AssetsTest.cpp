/*
 * Checks the bundle files that are served and those built into the program against what the code
 * expects to find in them. read() and trophyFile() load a file, while frontTexts() and
 * canBeTouched() look at a model as a camera would. The tests go from a general rule on names to
 * the texts, faces and sticker seats of particular trophies. Many of them walk a list of names, so
 * a trace or message says which one failed.
 */
#include "platform/bundle/Bundle.h"
#include "platform/world/Camera.h"
#include "platform/world/World.h"

#include <QDirIterator>
#include <gmock/gmock.h>

namespace velk {
namespace {

using bundle::Bundle;

// A file that cannot be opened or parsed is recorded as a failure, and an empty bundle is
// returned. Callers can thus look things up without a null check, and the remaining files are
// still tested.
std::shared_ptr<const Bundle> read(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QFile::ReadOnly)) << qPrintable(path);
    QString error;
    const auto bundle = Bundle::read(file.readAll(), &error);
    EXPECT_TRUE(bundle) << qPrintable(path + ": " + error);
    return bundle ? bundle : std::make_shared<Bundle>();
}

std::shared_ptr<const Bundle> trophyFile(const QString& name)
{
    return read(SERVED_ASSETS "/Trophies/" + name + "-Ios.glb");
}

/// The texts that a camera in front of the model can read.
std::vector<std::string> frontTexts(const world::Node& model)
{
    std::vector<std::string> names;
    for (const auto& child : model.childNodes()) {
        // Only direct children are looked at. A text counts when it is shown, lies on the negative
        // z side of the model and has its forward axis pointing towards positive z, away from a
        // viewer on that side.
        if (child->text() && child->isShown() && child->position().z() < 0 && child->forward().z() > 0)
            names.push_back(child->name().toStdString());
    }
    return names;
}

bool canBeTouched(const world::Node& model)
{
    world::World world;
    const auto instance = world.instantiate(model);
    // The model is set one unit along z from the origin, so that it does not surround a camera
    // left at its default place.
    instance->setPosition({0, 0, 1});
    // The ray passes through half the width and a third of the height of the view, so a model that
    // is hit only elsewhere fails.
    return world.cast(world::Camera().rayThrough({0.5, 1.0 / 3})).has_value();
}

TEST(Assets, EveryBundleHoldsTheObjectThatItsFileNames)
{
    for (const char* folder : {SERVED_ASSETS, ":/bundles"}) {
        QDirIterator files(folder, {"*.glb"}, QDir::Files, QDirIterator::Subdirectories);
        // Without this check a missing or empty folder would pass, since the loop would have
        // nothing to test.
        EXPECT_TRUE(files.hasNext()) << folder;
        while (files.hasNext()) {
            // next() must come before fileInfo(), which describes the file that next() last
            // returned.
            const auto bundle = read(files.next());
            // "shield-seasons_face0-Ios.glb" must hold "shield-seasons_Face0": the ending goes,
            // and the face gets its capital.
            const QString name = files.fileInfo().baseName().remove("-Ios").replace("_face", "_Face");
            const auto picture = bundle->picture(name);
            // A picture under that name must have an image. Without a picture, a model of that
            // name is required.
            EXPECT_TRUE(picture ? !picture->image.isNull() : bool(bundle->model(name))) << qPrintable(name);
        }
    }
}

TEST(Assets, TrophiesCanBeEngravedAndTouched)
{
    // The files starting with "i" serve as the list of trophies, so a new one is tested without a
    // change here.
    const QStringList lists = QDir(SERVED_ASSETS "/Trophies").entryList({"i*.glb"});
    ASSERT_FALSE(lists.isEmpty());
    for (QString stem : lists) {
        // "imedal-finisher-Ios.glb" becomes "medal-finisher", the name of both the model and its
        // file.
        stem = stem.mid(1).remove("-Ios.glb");
        SCOPED_TRACE(qPrintable(stem));
        const auto model = trophyFile(stem)->model(stem);
        // A missing model ends the whole test, not just this round, because the lines below
        // dereference it.
        ASSERT_TRUE(model);
        EXPECT_TRUE(canBeTouched(*model));
        EXPECT_THAT(frontTexts(*model), testing::Contains("prenom_nom"));
        if (stem == "medal-finisher") // It has the web viewer's six texts instead.
            continue;
        for (const auto* name : {u"evenement", u"epreuve_sousepreuve", u"date", u"classement", u"resultat",
                                 u"equipe", u"resultat_place"}) {
            ASSERT_TRUE(model->child(name) && model->child(name)->text());
            // Each text must exist, but "resultat_place" starts hidden while the other six are
            // shown.
            EXPECT_EQ(model->child(name)->isShown(), QStringView(name) != u"resultat_place");
        }
    }
}

TEST(Assets, EachFaceIsDecoratedTowardsTheCamera)
{
    for (QChar number : QString("0123")) {
        // The file is named with "_face" and the model inside with "_Face", for the numbers 0 to
        // 3.
        const auto face = trophyFile(QString("shield-seasons_face") + number)
                              ->model(QString("shield-seasons_Face") + number);
        ASSERT_TRUE(face);
        EXPECT_TRUE(canBeTouched(*face));
        EXPECT_THAT(frontTexts(*face), testing::Not(testing::IsEmpty()));
    }
}

TEST(Assets, StickerMedalsHaveASeatInTheModelAndInBothPictures)
{
    for (const QString stem :
         {"medal-portrait", "template-laurel", "template-sun", "template-hexagon", "template-rosette"}) {
        // Names the trophy in the failures below, whose messages would otherwise be the same for
        // all five.
        SCOPED_TRACE(qPrintable(stem));
        const auto model = trophyFile(stem)->model(stem);
        const auto list = trophyFile("i" + stem)->picture("i" + stem);
        const auto card = trophyFile("c" + stem)->picture("c" + stem);
        ASSERT_TRUE(model && list && card);
        // The "standard" part has to be there but hidden.
        EXPECT_TRUE(model->child(u"standard") && !model->child(u"standard")->isShown());
        // The check works both ways: "medal-portrait" must have a "Photo", and the four templates
        // must not.
        EXPECT_EQ(model->child(u"Photo") != nullptr, stem == "medal-portrait");
        EXPECT_TRUE(list->child(u"pastille"));
        // Asserted rather than expected, since the seat is dereferenced next.
        ASSERT_TRUE(card->child(u"pastille") && card->child(u"pastilleSprite"));

        // The designer bakes a square sticker on the picture's centre column.
        const bundle::Picture& seat = *card->child(u"pastille");
        // Width and height may differ by half a unit at most, and the seat may be as far off
        // centre sideways. Its vertical offset must be strictly negative.
        EXPECT_NEAR(seat.size.width(), seat.size.height(), 0.5);
        EXPECT_NEAR(seat.offset.x(), 0, 0.5);
        EXPECT_LT(seat.offset.y(), 0);
    }
}

TEST(Assets, TheWelcomeTrophyIsBuiltIn)
{
    // Built-in objects are looked up by a path with folders, and not through trophyFile(), which
    // reads the served folder.
    const auto model = bundle::builtInModel("Trophy/mp-90-181103-torvanic-bienvenue");
    ASSERT_TRUE(model);
    EXPECT_TRUE(canBeTouched(*model));
    EXPECT_TRUE(bundle::builtInModel("Background/ostrelunavrim2"));
    EXPECT_TRUE(bundle::builtInPicture("Images/List/imp-90-181103-torvanic-bienvenue"));
    EXPECT_TRUE(bundle::builtInPicture("Images/Carousel/cmp-90-181103-torvanic-bienvenue"));
}

} // namespace
} // namespace velk
