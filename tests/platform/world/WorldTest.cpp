/*
 * Checks the world's geometry and scene tree without opening a window: turns and nested
 * transforms, cloned nodes and their change signal, ray casts, camera view points and the layout
 * of text. Most expected values can be worked out by hand from a few round numbers. The triangle
 * tree is instead compared with a plain search, and text is painted into an image and measured by
 * its ink.
 */
#include "platform/world/World.h"
#include "platform/world/Camera.h"
#include "platform/world/LiningFigures.h"
#include "platform/world/TriangleTree.h"
#include "platform/world/Typefaces.h"
#include "support/Support.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QRandomGenerator>

namespace velk::world {
namespace {

MATCHER_P3(IsAt, x, y, z, "")
{
    *result_listener << arg.x() << ", " << arg.y() << ", " << arg.z();
    // Turns leave small rounding errors, so points count as equal within a thousandth of a unit.
    // The line above prints the actual point when a match fails.
    return arg.distanceToPoint(QVector3D(x, y, z)) < 1e-3f;
}

// Makes a node outside any world, with a box one unit wide as its collider: its faces lie 0.5 from
// its centre, on which the ray distances below rely.
std::unique_ptr<Node> cube(const QString& name, QVector3D position)
{
    auto node = std::make_unique<Node>(name);
    node->setLocalPosition(position);
    node->addCollider(Box::around({}, {1, 1, 1}));
    return node;
}

TEST(Transforms, AreLeftHandedAndTurnAboutZThenXThenY)
{
    EXPECT_THAT(fromEuler({0, 90, 0}).rotatedVector(forwardAxis), IsAt(1, 0, 0));
    EXPECT_THAT(fromEuler({90, 0, 0}).rotatedVector(forwardAxis), IsAt(0, -1, 0));
    // Three different turns give a result that depends on their order. About z, (1, 2, 3) becomes
    // (-2, 1, 3), then about x (-2, -3, 1), then about y (1, -3, 2).
    EXPECT_THAT(fromEuler({90, 90, 90}).rotatedVector({1, 2, 3}), IsAt(1, -3, 2));
    // Angles come back between 0 and 360, so -20 returns as 340.
    EXPECT_THAT(toEuler(fromEuler({-20, 200, 35})), IsAt(340, 200, 35));
}

TEST(Transforms, ComposeThroughParentsAndTellOwnAxesFromTheWorlds)
{
    Node parent;
    // Scale applies first, then the turn, then the shift: the child's (1, 0, 0) becomes (-2, 0,
    // 0), then (0, 0, 2), then (0, 0, 7). The mirrored axis makes a wrong order or a lost sign
    // visible.
    parent.setTransform({{0, 0, 5}, fromEuler({0, 90, 0}), {-2, 2, 2}});
    Node& child = parent.add(cube("child", {1, 0, 0}));
    EXPECT_THAT(child.position(), IsAt(0, 0, 7));
    child.setPosition({1, 2, 3});
    EXPECT_THAT(child.position(), IsAt(1, 2, 3));

    // The parent has already turned the child, so its own right axis differs from the world's. The
    // same 90 degrees about each of them in turn give different directions.
    child.turnLocally(rightAxis, 90);
    EXPECT_THAT(child.forward(), IsAt(0, -1, 0));
    child.turnInWorld(rightAxis, 90);
    EXPECT_THAT(child.forward(), IsAt(0, 0, -1));
    child.lookAt({9, 2, 3});
    EXPECT_THAT(child.right(), IsAt(0, 0, -1));
}

TEST(World, InstancesAreIndependentAndLeaveWhenDestroyed)
{
    Node model("medal");
    model.add(Node::sprite("standard", QImage(4, 4, QImage::Format_RGB32))).setText({});
    World world;
    auto instance = world.instantiate(model);
    int changes = 0;
    // Connected after the instance has been made, so the count starts with the edits below.
    QObject::connect(&world, &World::changed, [&] { ++changes; });

    Node& sticker = *instance->child(u"standard");
    sticker.editMaterials([](Material& material) { material.color = Qt::red; });
    sticker.setTextValue("Zoé");
    const Node& original = *model.child(u"standard");
    EXPECT_EQ(original.surfaces()[0].material.color, Qt::white);
    EXPECT_EQ(original.text()->value, "");
    // The instance has a material of its own but shares the mesh with its model, so a clone costs
    // no second copy of the geometry.
    EXPECT_EQ(original.surfaces()[0].mesh, sticker.surfaces()[0].mesh);
    EXPECT_EQ(changes, 2);

    // Setting what is already so must not signal a change, as views would draw again for nothing.
    sticker.setShown(true);
    sticker.setLocalScale({1, 1, 1});
    sticker.setTextValue("Zoé");
    EXPECT_EQ(changes, 2);

    // The instance goes together with its child, yet this counts as a single change.
    instance.reset();
    EXPECT_TRUE(world.roots().empty());
    EXPECT_EQ(changes, 3);
}

TEST(RayCast, FindsTheNearestShownColliderInTheLayers)
{
    World world;
    const auto far = world.instantiate(*cube("far", {0, 0, 9}));
    const auto near = world.instantiate(Node());
    // The scale carries the child from 2 to 4 and its half width from 0.5 to 1, so the ray meets
    // it at 3. The mirrored axis must not upset the hit.
    near->setLocalScale({-2, 2, 2});
    near->add(cube("near", {0, 0, 2}));
    const Ray ray{{}, forwardAxis};
    const auto hit = [&](LayerMask layers = defaultRayLayers) {
        const auto found = world.cast(ray, layers);
        return found ? found->node->name() + QString::number(found->distance) : "nothing";
    };

    EXPECT_EQ(hit(), "near3");
    EXPECT_EQ(hit(maskOf(Layer::Front)), "nothing");
    far->setLayer(Layer::Front);
    EXPECT_EQ(hit(maskOf(Layer::Front)), "far8.5");
    // Set on the parent, which has no collider of its own: being unhittable or hidden has to hold
    // for the child below it.
    near->setHittable(false);
    EXPECT_EQ(hit(), "far8.5");
    near->setHittable(true);
    near->setShown(false);
    EXPECT_EQ(hit(), "far8.5");
    near->setShown(true);
    // The second argument takes the layer down to the child that carries the collider. The default
    // layers leave this one out, so the ray passes on to the far cube.
    near->setLayer(Layer::IgnoreRaycast, true);
    EXPECT_EQ(hit(), "far8.5");
}

TEST(RayCast, ViewPointsRunFromTheBottomLeft)
{
    Camera camera;
    camera.setFieldOfView(90);
    camera.setAspect(0.5f);
    // With 90 degrees from bottom to top, the view reaches 2 up and down at a distance of 2, and
    // half as much sideways. From the camera's height of 0.1, the bottom left is (-1, -1.9, 2).
    EXPECT_THAT(camera.pointAt({0, 0}, 2), IsAt(-1, -1.9, 2));
    camera.turnLocally(upAxis, 90);
    // Along a ray, distance is measured on the slanted line itself: a length of √2 at 45 degrees
    // goes 1 forward and 1 up.
    EXPECT_THAT(camera.rayThrough({0.5, 1}).at(std::sqrt(2.0f)), IsAt(1, 1.1, 0));
    // Seeing a point undoes pointing at it; what is behind is not seen.
    for (const QPointF viewPoint : {QPointF(0, 0), QPointF(0.25, 0.8), QPointF(1, 0.5)}) {
        const std::optional<QPointF> seen = camera.viewPointOf(camera.pointAt(viewPoint, 3));
        ASSERT_TRUE(seen);
        EXPECT_NEAR(seen->x(), viewPoint.x(), 1e-5);
        EXPECT_NEAR(seen->y(), viewPoint.y(), 1e-5);
    }
    EXPECT_FALSE(camera.viewPointOf(camera.position() - camera.forward()));
}

TEST(RayCast, TheTreeAgreesWithTryingEveryTriangle)
{
    // The fixed seed gives the same triangles and rays on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    const auto point = [&] {
        return QVector3D{float(random.bounded(1.0)), float(random.bounded(1.0)), float(random.bounded(1.0))};
    };
    std::vector<Vertex> vertices;
    std::vector<quint32> indices;
    std::list<TriangleTree> singles;
    while (singles.size() < 300) {
        const QVector3D place = point();
        for (int corner = 0; corner < 3; ++corner) {
            indices.push_back(vertices.size());
            vertices.push_back({place + point() / 4});
        }
        // A tree of one triangle has nothing to skip, so the nearest hit among all of these is the
        // plain search that the large tree has to match.
        singles.emplace_back(Mesh({vertices.end() - 3, vertices.end()}, {0, 1, 2}));
    }
    const TriangleTree tree(Mesh(vertices, indices));

    int hits = 0;
    for (int cast = 0; cast < 200; ++cast) {
        // Rays start in front of the unit cube that holds the triangles' first points. Every other
        // one runs exactly along an axis, with two zero components in its direction, the rest are
        // slanted.
        const Ray ray{point() - forwardAxis, cast % 2 ? forwardAxis : forwardAxis + point() / 3};
        float nearest = infinity;
        for (const TriangleTree& single : singles)
            nearest = std::min(nearest, single.intersect(ray).value_or(infinity));
        EXPECT_EQ(tree.intersect(ray).value_or(infinity), nearest);
        hits += nearest < infinity;
    }
    // Makes sure that the rays give both hits and misses, for without a fair number of each the
    // agreement would mean little.
    EXPECT_THAT(hits, testing::AllOf(testing::Gt(40), testing::Lt(200)));
}

/// The pixels that a text inks, around the centre of its 300 x 80 box.
QRect inkOf(const QString& value, bool serif = false)
{
    // The image is much larger than the text's box, so ink that spills over the box is still
    // caught and measured.
    QImage image(900, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(450, 200);
    Text{.value = value, .box = {300, 80}, .size = 60, .serif = serif}.paint(painter);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Leaves out the faint rim of smoothed edges, which may reach a little beyond the
            // letters.
            if (qAlpha(image.pixel(x, y)) > 64)
                ink |= QRect(x - 450, y - 200, 1, 1);
        }
    }
    return ink;
}

TEST(Text, WrapsAndShrinksToStayInItsBox)
{
    const QString longName = "Éléonore-Anaïs de La Tour d'Auvergne-Lauragais";
    // Covers accents with a descender, words to wrap, sixty letters without a place to break, and
    // a line break in the text itself. A text that left no ink would fail too, as no rectangle
    // contains a null one.
    for (const QString& value : {QString("Éçy"), longName, QString(60, 'W'), QString("É\nj")}) {
        EXPECT_TRUE(QRect(-150, -40, 300, 80).contains(inkOf(value))) << qPrintable(value);
    }
    EXPECT_GT(inkOf(longName).height(), 40) << "one line would be far too small to read";
    EXPECT_LT(inkOf("x").height(), 40) << "a short text does not grow beyond its size";
}

TEST(Text, SerifFiguresStandAsTallAsCapitals)
{
    // Registered as the app registers it at its start; a stand-in typeface would say nothing of its figures.
    QFile file(VELK_SERIF_FILE);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_NE(QFontDatabase::addApplicationFontFromData(withLiningFigures(file.readAll(), serifFamily)), -1);
    // Qt quietly replaces a family it can't find, so the name is checked before anything is
    // measured.
    ASSERT_EQ(QFontInfo(QFont(serifFamily)).family(), serifFamily);
    const int capital = inkOf("H", true).height();
    for (const char* figure : {"1", "0", "2"})
        EXPECT_NEAR(inkOf(figure, true).height(), capital, capital / 10) << figure;
}

} // namespace
} // namespace velk::world
