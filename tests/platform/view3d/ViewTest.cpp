/*
 * Draws small worlds of coloured cards through an OffscreenView or through the WorldViews of real
 * QML windows, and judges the result by the colours of chosen pixels. The offscreen tests keep a
 * world of their own and get a fresh image from Easel::drawn, while the WorldView tests put nodes
 * into the shared service<World>() and poll the window, since its frames come later. A node stays
 * in its world for as long as the test holds the pointer, so letting go of it is how things are
 * removed. The DriverWarmup test stands apart and checks when background work may begin.
 */
#include "platform/service/Service.h"
#include "platform/view3d/DriverWarmup.h"
#include "platform/view3d/Easel.h"
#include "platform/view3d/OffscreenView.h"
#include "platform/view3d/WorldView.h"
#include "support/Support.h"

#include <QQmlComponent>
#include <QQuick3DObject>
#include <QQuickWindow>
#include <QRunnable>
#include <QThread>

const bool velk::test::needsDisplay = true;

namespace velk::view3d {
namespace {

using namespace world;

/// A one-sided card one unit ahead of the camera: red at its top left, blue elsewhere.
std::unique_ptr<Node> card(World& world)
{
    // The colours differ in both directions, so a picture that is mirrored or upside down puts red
    // in the wrong quarter. Pixel 70 is column 6 of row 1 and turns red, pixel 40 is column 40 of
    // row 0 and turns blue.
    QImage image(64, 64, QImage::Format_RGB32);
    for (int pixel = 0; pixel < 64 * 64; ++pixel)
        image.setPixelColor(pixel % 64, pixel / 64, pixel % 64 < 32 && pixel / 64 < 32 ? Qt::red : Qt::blue);
    auto node = world.instantiate(Node());
    node->addSurface({Mesh::quad(), Material::picture(image, Material::Alpha::Opaque)});
    // A new camera stands at a height of 0.1, so this height centres the card in its view.
    node->setPosition({0, 0.1f, 1});
    return node;
}

TEST(OffscreenView, ShowsTheWorldUprightAndFollowsItsChanges)
{
    World world;
    Camera camera;
    const Easel easel;
    OffscreenView view(easel.item(), {100, 100}, Qt::green);
    // Draws again on every call, so each check sees the world and the camera as they are at that
    // moment.
    const auto pixel = [&](int x, int y) { return Easel::drawn(view, world, camera).pixelColor(x, y); };

    auto object = card(world);
    EXPECT_EQ(pixel(25, 25), Qt::red);
    EXPECT_EQ(pixel(75, 25), Qt::blue);
    EXPECT_EQ(pixel(25, 75), Qt::blue);
    EXPECT_EQ(pixel(2, 2), Qt::green);
    EXPECT_EQ(easel.window->grabWindow().pixelColor(2, 2), Qt::white) << "unseen in its window";

    // A negative scale reverses the winding of the triangles. Without allowance for that, the
    // one-sided card would be taken for its back and vanish, where it should show red at the top
    // right.
    object->setLocalScale({-1, 1, 1});
    EXPECT_EQ(pixel(75, 25), Qt::red) << "a mirrored surface keeps its front";
    object->setLocalScale({1, 1, 1});

    // A positive turn about the up axis brings the right side towards the camera. Perspective then
    // widens that side as far as column 95 and narrows the far one, so that column 15 shows the
    // background.
    object->turnLocally(upAxis, 40);
    EXPECT_EQ(pixel(95, 50), Qt::blue) << "the right edge comes closer";
    EXPECT_EQ(pixel(15, 50), Qt::green);
    // Together with the 40 degrees before, this makes 180: the card has its back to the camera
    // and, being one-sided, leaves the background in view.
    object->turnLocally(upAxis, 140);
    EXPECT_EQ(pixel(50, 50), Qt::green);

    // From beyond the card, looking back at it, the camera meets the front again, with red at the
    // top left as at the start.
    camera.setPosition({0, 0.1f, 2});
    camera.lookAt(object->position());
    EXPECT_EQ(pixel(25, 25), Qt::red);

    // Destroying the node is all it takes to remove it from the world and from the next drawing.
    object.reset();
    EXPECT_EQ(pixel(25, 25), Qt::green);
}

TEST(OffscreenView, MetalShinesAndTakesEngravingAndASticker)
{
    World world;
    const Easel easel;
    OffscreenView view(easel.item(), {100, 100});
    const auto pixel = [&](int x, int y) { return Easel::drawn(view, world, Camera()).pixelColor(x, y); };
    const auto plate = card(world);
    // Assigns a whole new material, so the red and blue picture goes as well and the colour seen
    // comes from the metal alone.
    plate->editMaterials(
        [](Material& gold) { gold = {.color = "#ffe29b", .metallic = 1, .roughness = 0.3f}; });
    // The first check asks for a bright reflection, the second for a warm one: the metal has to
    // tint what it reflects, as a plain grey shine would have equal red and blue.
    EXPECT_GT(pixel(50, 50).red(), 150);
    EXPECT_GT(pixel(50, 50).red(), pixel(50, 50).blue() + 40);

    Node& engraving = plate->add(std::make_unique<Node>());
    // The camera looks along positive z, so a small negative z lifts the text just off the plate,
    // towards the viewer. In the plane of the plate, the two would compete for the same depth.
    engraving.setLocalPosition({0, 0, -0.001f});
    engraving.setText({.value = "■", .size = 0.4, .color = Qt::blue, .align = Qt::AlignLeft});
    EXPECT_EQ(pixel(25, 50), Qt::blue);
    EXPECT_NE(pixel(75, 50), Qt::blue);
    engraving.setShown(false);
    EXPECT_NE(pixel(25, 50), Qt::blue);

    // The texture is fully transparent, so any green that is seen has to come from the underlay.
    QImage clear(4, 4, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    plate->editMaterials([&](Material& sticker) { sticker = {.texture = clear, .underlay = Qt::green}; });
    EXPECT_GT(pixel(50, 50).green(), pixel(50, 50).red() + 100);
}

TEST(OffscreenView, GivenUpWaitsForTheFrameBeingDrawnEvenOnceItsItemHasLeftTheWindow)
{
    World world;
    const auto object = card(world);
    const Easel easel;
    auto view = std::make_unique<OffscreenView>(easel.item(), QSize(100, 100));
    // A first drawing puts the view to use before it is given up. The item leaves the window only
    // afterwards, so the view can't rely on its item to find the window whose frame it must wait
    // for.
    Easel::drawn(*view, world, Camera());
    easel.item().setParentItem(nullptr);

    // The render thread stays a while in a frame of the window.
    std::atomic<bool> drawing = false;
    // Set at the end of the job on the render thread and read on this one, hence atomic. It is
    // still false if the view's destructor returns before the job is over.
    std::atomic<bool> drawn = false;
    // The job announces itself, then holds the frame for 300 ms, which leaves ample time to
    // destroy the view in the middle of it.
    easel.window->scheduleRenderJob(QRunnable::create([&] {
                                        drawing = true;
                                        QThread::msleep(300);
                                        drawn = true;
                                    }),
                                    QQuickWindow::BeforeRenderingStage);
    // A render job runs as part of a frame, so one is asked for. The wait that follows makes sure
    // that the job has begun, as otherwise the view could be gone before there was anything to
    // wait for.
    easel.window->update();
    ASSERT_TRUE(test::eventually([&] { return drawing.load(); }));
    view.reset();
    EXPECT_TRUE(drawn);
}

/// Run again at other pixel ratios (see the build file).
TEST(OffscreenView, LaysItsPixelsOnThePicturesOneForOne)
{
    const QSize pixels(480, 640);
    World world;
    Camera camera;
    camera.setPosition({});
    camera.setAspect(float(pixels.width()) / pixels.height());
    // A white rectangle whose edges fall between pixels, off the centre lines, from (60, 240) to (300, 560).
    const QVector3D low = camera.pointAt({1 / 8.0, 1 / 8.0}, 1);
    // View points run from the bottom left, image rows from the top. For 480 x 640 pixels, 1/8
    // gives column 60 and row 640 - 80 = 560, and 5/8 gives column 300 and row 640 - 400 = 240.
    const QVector3D high = camera.pointAt({5 / 8.0, 5 / 8.0}, 1);
    QImage white(4, 4, QImage::Format_RGB32);
    white.fill(Qt::white);
    const auto object = world.instantiate(Node());
    // The mesh gets its size in world units from the two corners, both one unit ahead of the
    // camera, and is then centred between them. It therefore faces the camera squarely and covers
    // whole pixels.
    object->addSurface({Mesh::quad({high.x() - low.x(), high.y() - low.y()}),
                        Material::picture(white, Material::Alpha::Opaque)});
    object->setPosition((low + high) / 2);

    const Easel easel;
    OffscreenView view(easel.item(), pixels);
    const QImage image = Easel::drawn(view, world, camera);
    ASSERT_EQ(image.size(), pixels);
    // QRect includes both its corner points, so the last lit pixel is (299, 559), just inside the
    // edges at 300 and 560.
    const QRect lit(QPoint(60, 240), QPoint(299, 559));
    // Counts the pixels that are more than 8 grey levels off. As the edges run between pixels,
    // none should be half covered, and a shift by a fraction of a pixel would show along a whole
    // side.
    int wrong = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x)
            wrong += std::abs(qGray(image.pixel(x, y)) - (lit.contains(x, y) ? 255 : 0)) > 8;
    }
    EXPECT_EQ(wrong, 0) << "at " << easel.window->effectiveDevicePixelRatio() << " pixels a point";
}

TEST(WorldView, ViewsShareTheWorldAndFreeWhatLeavesIt)
{
    QQmlEngine engine;
    engine.addImportPath(":/qt/qml");
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import velkcup.view3d
        Window {
            width: 300; height: 100; visible: true; color: "white"
            WorldView { objectName: "left"; width: 200; height: 100 }
            WorldView { x: 200; width: 100; height: 100 }
        })",
                      {});
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(window) << qPrintable(component.errorString());
    // Grabs the window again and again until the colour appears or the time is up, since a change
    // to the world reaches the window some frames later.
    const auto shows = [&](int x, int y, QColor color) {
        return test::eventually([&] { return window->grabWindow().pixelColor(x, y) == color; });
    };
    auto* left = window->findChild<WorldView*>("left");
    // Counts the objects directly below the scene of the left view's stage. The test compares the
    // counts with one another and doesn't depend on what an empty scene holds.
    const auto uploads = [&] {
        const auto* scene = left->childItems().first()->property("scene").value<QQuick3DObject*>();
        return scene->childItems().size();
    };
    EXPECT_EQ(left->camera().aspect(), 2);
    ASSERT_TRUE(shows(75, 25, Qt::white));
    // Taken after the window has shown its background, and used below as the level to which the
    // scene has to return once the nodes are gone.
    const qsizetype whenEmpty = uploads();

    auto object = card(service<World>());
    EXPECT_TRUE(shows(75, 25, Qt::red));
    EXPECT_TRUE(shows(225, 25, Qt::red));
    const qsizetype withOne = uploads();

    auto twin = service<World>().instantiate(*object);
    // Moves one camera to the right, so the card slides left in that view and column 75 falls on
    // its blue half. The other view keeps its own camera and still shows red there.
    left->camera().setPosition({0.5f, 0.1f, 0});
    EXPECT_TRUE(shows(75, 25, Qt::blue));
    EXPECT_TRUE(shows(225, 25, Qt::red));
    EXPECT_EQ(uploads(), withOne + 1) << "a clone adds its node, but no mesh or texture";

    object.reset();
    twin.reset();
    EXPECT_TRUE(shows(225, 25, Qt::white));
    EXPECT_EQ(uploads(), whenEmpty);

    // A QPointer turns null when its item is destroyed, which tells that the stage itself was
    // replaced and not just emptied.
    const QPointer<QQuickItem> firstStage = left->childItems().first();
    object = card(service<World>());
    twin = service<World>().instantiate(Node());
    // Three hundred surfaces put the stage to heavy use. The wait below lets them reach the scene
    // before the node is dropped, as otherwise they could come and go unnoticed between two
    // frames.
    for (int copy = 0; copy < 300; ++copy)
        twin->addSurface(object->surfaces().front());
    EXPECT_TRUE(test::eventually([&] { return uploads() > whenEmpty; }));
    twin.reset();
    object->setLocalScale({-1, 1, 1});
    EXPECT_TRUE(shows(225, 25, Qt::blue));
    // One more change to the world, so that the views have something new to draw while the old
    // stage goes. The left camera still stands at 0.5, where the mirrored card shows red at column
    // 75, so the new stage must have taken over both the card and the camera.
    object->setLocalScale({-1.1f, 1, 1});
    EXPECT_TRUE(test::eventually([&] { return !firstStage; })) << "a much used stage is replaced";
    EXPECT_TRUE(shows(75, 25, Qt::red));
}

TEST(WorldView, DrawsAgainInTheWindowItIsMovedTo)
{
    QQmlEngine engine;
    engine.addImportPath(":/qt/qml");
    // The component ends with the call, but the window it made lives on and still needs the
    // engine, which is declared first and so destroyed last.
    const auto open = [&](const char* content) {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick\nimport velkcup.view3d\n") +
                              "Window { width: 100; height: 100; visible: true; color: 'white'; " + content +
                              " }",
                          {});
        return std::unique_ptr<QQuickWindow>(qobject_cast<QQuickWindow*>(component.create()));
    };
    const std::unique_ptr<QQuickWindow> first = open("WorldView { width: 100; height: 100 }");
    const std::unique_ptr<QQuickWindow> second = open("");
    ASSERT_TRUE(first && second);
    const auto shows = [](QQuickWindow& window, QColor color) {
        return test::eventually([&] { return window.grabWindow().pixelColor(40, 40) == color; });
    };
    const auto object = card(service<World>());
    ASSERT_TRUE(shows(*first, Qt::red));

    auto* view = first->findChild<WorldView*>();
    ASSERT_TRUE(view);
    // This changes the visual parent alone. The item gets a new window, with other graphics
    // resources, and has to set up its drawing there and leave nothing behind in the first.
    view->setParentItem(second->contentItem());
    EXPECT_TRUE(shows(*second, Qt::red));
    EXPECT_TRUE(shows(*first, Qt::white));
}

// Once the app is ready and the window stands still, the driver makes each kind of mipmaps once, and that is
// all: a window that keeps drawing, or an app that is not ready, puts it off.
TEST(DriverWarmup, WaitsForTheAppAndAStillWindowThenMakesEachKindOnce)
{
    bool ready = false;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { id: window; width: 100; height: 100; visible: true; "
                      "property bool turning: false; Rectangle { width: 50; height: 50; color: 'red'; "
                      "RotationAnimation on rotation { from: 0; to: 360; loops: Animation.Infinite; "
                      "running: window.turning } } }",
                      {});
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(window);
    const auto* warmup = new DriverWarmup(*window, [&ready] { return ready; });
    // Gives the warm-up 1.5 seconds to make a start. Where it must hold back, the whole time is
    // waited out, so a false result means that it stayed idle throughout.
    const auto begins = [&] { return test::eventually([&] { return warmup->warmed() > 0; }, 1500); };

    EXPECT_FALSE(begins());
    // The animation starts before the app becomes ready. The other way round, there would be a
    // moment with a ready app and a still window, and the warm-up could rightly begin.
    window->setProperty("turning", true);
    ready = true;
    EXPECT_FALSE(begins());
    window->setProperty("turning", false);
    ASSERT_TRUE(test::eventually([&] { return warmup->isDone(); }));
    EXPECT_EQ(warmup->warmed(), 4);
}

// As the app's window scales its scenes: the picture is drawn at the window's pixels, not magnified.
TEST(WorldView, DrawsAtTheWindowsPixelsUnderAScaledItem)
{
    QQmlEngine engine;
    engine.addImportPath(":/qt/qml");
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import velkcup.view3d
        Window {
            id: window
            width: 300; height: 300; visible: true; color: "white"
            Item {
                width: window.width / scale; height: window.height / scale
                scale: window.width / 100; transformOrigin: Item.TopLeft
                WorldView { anchors.fill: parent }
            }
        })",
                      {});
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(window) << qPrintable(component.errorString());
    const auto object = card(service<World>());
    // The 3-D view draws at its own size times the screen's ratio.
    const auto drawnAt = [&](QSizeF size) {
        // The view is 300 / 3 = 100 units wide under a scale of 3, yet its child has to be 300
        // units wide and still cover the scene from 0 to 300. Both hold only if the child cancels
        // the scale above it. Without a child yet, value(0) gives null and the wait goes on.
        return test::eventually([&] {
            const QQuickItem* drawn = window->findChild<WorldView*>()->childItems().value(0);
            return drawn && drawn->size() == size &&
                   drawn->mapRectToScene(drawn->boundingRect()) == QRectF(QPointF(), size);
        });
    };
    EXPECT_TRUE(drawnAt({300, 300}));
    EXPECT_TRUE(test::eventually([&] {
        const QImage shown = window->grabWindow();
        return shown.pixelColor(75, 75) == Qt::red && shown.pixelColor(225, 75) == Qt::blue;
    }));
    // The scale grows to 6 while the view stays 100 units wide, so its own size doesn't tell it of
    // the change. It has to notice the new scale.
    window->resize(600, 600);
    EXPECT_TRUE(drawnAt({600, 600})) << "it follows the window";
}

TEST(WorldView, DrawsTheBackdropBehindTheRestAndSaysItIsCovered)
{
    QQmlEngine engine;
    engine.addImportPath(":/qt/qml");
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import velkcup.view3d
        Window { width: 100; height: 100; visible: true; color: "white"; WorldView { anchors.fill: parent } })",
                      {});
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(window) << qPrintable(component.errorString());
    auto* view = window->findChild<WorldView*>();
    const auto shows = [&](int x, int y, QColor color) {
        return test::eventually([&] { return window->grabWindow().pixelColor(x, y) == color; });
    };
    World& world = service<World>();
    const auto object = card(world);
    // Nearer than the card, yet behind it.
    auto backdrop = world.instantiate(Node());
    QImage green(4, 4, QImage::Format_RGB32);
    green.fill(Qt::green);
    backdrop->addSurface({Mesh::quad(), Material::picture(green, Material::Alpha::Opaque)});
    // At half the card's distance and four times the size, it would hide the card if depth
    // decided. The card still shows because a backdrop is drawn behind the rest whatever its
    // distance.
    backdrop->setTransform({{0, 0.1f, 0.5f}, {}, {4, 4, 1}});
    world.setBackdrop(backdrop.get());
    EXPECT_TRUE(shows(25, 25, Qt::red));
    EXPECT_TRUE(shows(2, 2, Qt::green));
    EXPECT_TRUE(view->isCovered());

    // The backdrop keeps its place in the world: seen from two units to the right, it still fills
    // the left of the view but ends before the right side, where the window's white appears.
    view->camera().setPosition({2, 0.1f, 0});
    EXPECT_TRUE(shows(2, 2, Qt::green)) << "it follows the camera";
    EXPECT_TRUE(shows(98, 50, Qt::white));

    backdrop->setShown(false);
    EXPECT_TRUE(test::eventually([&] { return !view->isCovered(); }));
    EXPECT_TRUE(shows(2, 2, Qt::white));
    backdrop->setShown(true);
    EXPECT_TRUE(shows(2, 2, Qt::green));
    // The world was given a bare pointer and the test owns the node, so destroying it has to end
    // its role as backdrop too.
    backdrop.reset();
    EXPECT_TRUE(test::eventually([&] { return !view->isCovered(); }));
    EXPECT_TRUE(shows(2, 2, Qt::white));
}

// A trophy turns about the camera's up axis: the stage draws only a part of the window, one that holds it at
// every angle, and shows there what a view of the whole would.
TEST(WorldView, DrawsAPartThatHoldsATurningObjectAtEveryAngle)
{
    QQmlEngine engine;
    engine.addImportPath(":/qt/qml");
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import velkcup.view3d
        Window {
            width: 200; height: 160; visible: true; color: "white"
            WorldView { anchors.fill: parent }
            Item { objectName: "easel" }
        })",
                      {});
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(window) << qPrintable(component.errorString());
    auto* view = window->findChild<WorldView*>();
    World& world = service<World>();
    // Off centre, with an arm that swings wide and comes near.
    const auto object = card(world);
    // Half of every turn shows the cards from behind. If they were one-sided, both pictures would
    // be empty there and the comparison would prove little.
    object->editMaterials([](Material& material) { material.doubleSided = true; });
    object->setTransform({{0.15f, 0.1f, 1.5f}, {}, {0.4f, 0.5f, 0.4f}});
    Node& arm = object->add(std::make_unique<Node>());
    arm.addSurface(object->surfaces().front());
    // The object's scale applies to the arm as well, so its centre circles 1.2 x 0.4 = 0.48 units
    // from the axis. It comes as near as 1.5 - 0.48 = 1.02 to the camera, where perspective makes
    // it largest.
    arm.setTransform({{1.2f, 0.3f, 0}, {}, {0.5f, 0.5f, 1}});
    // In the same window: each window has a render thread and a context of its own.
    OffscreenView whole(*window->findChild<QQuickItem*>("easel"), window->size(), Qt::white);
    // Draws the same world with the same camera in full and counts the pixels whose worst channel
    // is off by more than 80. A quarter of the full range, about 64, still passes as a softened
    // edge, a half, about 128, doesn't.
    const auto mismatches = [&] {
        const QImage shown = window->grabWindow();
        const QImage expected = Easel::drawn(whole, world, view->camera());
        int count = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor a = shown.pixelColor(x, y);
                const QColor b = expected.pixelColor(x, y);
                count += std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                   std::abs(a.blue() - b.blue())}) > 80;
            }
        }
        return count;
    };
    // The rectangle of the stage in window coordinates, which shows how large a part of the view
    // is really drawn.
    const auto drawn = [&] {
        const QQuickItem* stage = view->childItems().value(0);
        return stage->mapRectToScene(stage->boundingRect());
    };
    // Taken after the first turn, once the picture is right, and then expected at the other angles
    // of the full circle of 12 x 30 degrees. A part fitted to the current angle would be made anew
    // with every turn.
    std::optional<QRectF> first;
    for (int step = 0; step < 12; ++step) {
        object->turnInWorld(view->camera().up(), 30);
        // Edges may differ by a sample.
        EXPECT_TRUE(test::eventually([&] { return mismatches() < 12; })) << step * 30 << " degrees";
        if (!first)
            first = drawn();
        EXPECT_EQ(drawn(), *first) << "the part stays as the object turns";
    }
    // The part has to stay below 25600 of the window's 32000 pixels, or a stage that simply fills
    // the view would pass.
    EXPECT_LT(first->width() * first->height(), 0.8 * 200 * 160);

    // The part follows a zoom, a pan and a second object.
    const auto other = card(world);
    other->setTransform({{-0.9f, -0.5f, 2}, {}, {0.2f, 0.2f, 0.2f}});
    // The changes build on one another: the pan keeps the zoom, and the object moves while the
    // camera is still panned. Their order therefore matters to what is compared.
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[&] {
             view->camera().setPosition({0, 0, 0.6f});
         },
         "zoomed in"},
        {[&] {
             view->camera().setPosition({0.3f, -0.2f, 0.6f});
         },
         "panned"},
        {[&] {
             object->setPosition({-0.4f, 0.3f, 1.2f});
         },
         "moved"},
        {[&] {
             view->camera().setPosition({0, 0, -1});
         },
         "zoomed out"},
    };
    for (const auto& [change, name] : changes) {
        change();
        EXPECT_TRUE(test::eventually([&] { return mismatches() < 12; })) << name;
    }
}

} // namespace
} // namespace velk::view3d
