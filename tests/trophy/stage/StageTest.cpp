/*
 * Exercises the trophy stage: the fit to the screen, the touch band, the turn from face to face,
 * pinches, twists and taps. The fixture is itself the host of Gestures, so a request to enter or
 * leave examining lands in viewMode, where the tests read it, while size and rotation are read
 * from exhibit. A test calls stand() first, to place the object that the gestures act on. Gesture
 * times are plain numbers handed in by the tests; only the FrameTicker test waits for real frames.
 */
#include "platform/device/SystemInfo.h"
#include "platform/service/Service.h"
#include "support/Support.h"
#include "trophy/stage/FrameTicker.h"
#include "trophy/stage/Gestures.h"

namespace velk {
namespace {

using world::Node;

class Stage : public testing::Test, public Gestures::Host {
protected:
    // Keeps a device model set by one test from reaching the next.
    ~Stage() override { resetServices(); }

    /// A flat plate, which has no collider of its own.
    Node& plate(QSizeF size = {0.3, 0.3})
    {
        Node& node = *nodes.emplace_back(std::make_unique<Node>());
        node.addSurface({world::Mesh::quad(size), {}});
        node.setLayer(world::Layer::Front);
        world.add(node);
        return node;
    }

    void stand(Node& object, int faceCount = 0)
    {
        std::vector<Node*> faces;
        std::generate_n(std::back_inserter(faces), faceCount, [this] { return &plate(); });
        // Assigned in place, because gestures was built with this very object.
        exhibit = {};
        exhibit.place(object, faces, camera, {});
        exhibit.reveal({1, 1, 1});
    }

    void stroke(QVector2D travel, double from, double to)
    {
        gestures.begin({600, 900}, from);
        gestures.end(QVector2D(600, 900) + travel, to);
    }

    ViewMode mode() const override { return viewMode; }
    void setModeExaminer() override { viewMode = ViewMode::Examine; }
    void exitModeExaminer() override { viewMode = ViewMode::Normal; }
    void onPresentationReset() override {}
    void onStroke(const Stroke&) override {}

    // Members are destroyed from the bottom up: gestures goes before the exhibit it was given, and
    // the nodes go before the world they were added to.
    world::World world;
    world::Camera camera;
    std::vector<std::unique_ptr<Node>> nodes;
    Exhibit exhibit;
    ViewMode viewMode = ViewMode::Normal;
    Gestures gestures{*this, exhibit};
};

TEST_F(Stage, TheTighterOfWidthAndHeightDecidesTheFit)
{
    // The point lies left of the centre, where x is negative, hence the sign. These are half
    // extents set against full sizes, hence the factor 2 below.
    const float halfWidth = -camera.pointAt({0.08, 0}, 1).x();
    const float halfHeight = camera.pointAt({0.5, 0.63}, 1).y();
    for (const QSizeF size : {QSizeF(30, 20), QSizeF(0.01, 0.04)}) {
        nodes.clear();
        stand(plate(size));
        const float expected = 2 * std::min(halfWidth / size.width(), halfHeight / size.height());
        EXPECT_NEAR(fitToScreen(*exhibit.Obj, world, camera).x() / expected, 1, 0.011);
    }
}

TEST_F(Stage, TheBandCoversTheTrophyAndStopsAtTheScreensEdge)
{
    stand(plate({0.5, 0.5}));
    fitToScreen(*exhibit.Obj, world, camera);
    // 630 of 1000 is the same 0.63 that bounds the height in the fit test. Enlarged a hundredfold,
    // the plate passes both edges, and the band stops at 0 and 1000.
    EXPECT_NEAR(TouchBand::measure(world, camera, 1000, 333, 333).upLimit, 630, 4);

    exhibit.scaleBy(100);
    const TouchBand band = TouchBand::measure(world, camera, 1000, 333, 333);
    EXPECT_EQ(std::pair(band.downLimit, band.upLimit), std::pair(0, 1000));
}

TEST_F(Stage, EachHalfTurnBringsTheNextFaceHoweverFast)
{
    for (const int count : {3, 4, 5}) {
        stand(plate(), count);
        // Each turn is a single step of 180 degrees, with no position in between. Twelve of them
        // wrap around every count: with 3 faces, half-turn 4 expects face 1.
        for (int half = 0; half < 12; ++half) {
            const auto front = [](const Node* face) { return face->isShown() && face->forward().z() > 0.9f; };
            EXPECT_TRUE(front(exhibit.ObjFace[half % count])) << count << " faces, half-turn " << half;
            EXPECT_EQ(std::ranges::count_if(exhibit.nodes(), &Node::isShown), 2);
            exhibit.turn({0, 180, 0}, camera);
        }
    }
}

TEST_F(Stage, PinchingStaysBetweenRestAndDoubleAndSwitchesMode)
{
    stand(plate());
    gestures.pinch(15, 0);
    EXPECT_EQ(viewMode, ViewMode::Normal);
    // The pinch came at time 0, so the gestures become idle somewhere between 1.9 and 2.1 after
    // it.
    EXPECT_FALSE(gestures.isIdle(1.9));
    EXPECT_TRUE(gestures.isIdle(2.1));
    for (int step = 0; step < 30; ++step)
        gestures.pinch(15, 0);
    EXPECT_EQ(viewMode, ViewMode::Examine);
    EXPECT_NEAR(exhibit.zoom(), 1.98, 0.01);
    for (int step = 0; step < 30; ++step)
        gestures.pinch(-20, 0);
    EXPECT_EQ(viewMode, ViewMode::Normal);
    EXPECT_GT(exhibit.zoom(), 1);

    exhibit.resetToRest();
    service<SystemInfo>().model = "iPhone10,6";
    gestures.pinch(50, 0);
    EXPECT_FLOAT_EQ(exhibit.zoom(), 1.05f);
}

TEST_F(Stage, ATwistRollsTwiceAsFarUnlessItJumps)
{
    stand(plate());
    const auto finger = [](float degrees) {
        return QVector2D(world::fromEuler({0, 0, degrees}).rotatedVector({200, 0, 0}));
    };
    // The step from 0 to 10 rolls the object by 20. The next, from 10 to 50, is a jump of 40
    // degrees and adds nothing; if it counted, the roll would reach 100.
    for (const float degrees : {0, 10, 50})
        gestures.moveTwo(finger(degrees), finger(degrees), 0);
    EXPECT_NEAR(world::toEuler(exhibit.Obj->rotation()).z(), 20, 0.01);
}

TEST_F(Stage, ATapLeavesExaminingAndADoubleTapAlsoResets)
{
    stand(plate());
    exhibit.scaleBy(1.5f);
    setModeExaminer();
    // Neither a touch held for 0.5 nor a quick stroke of 200 counts as a tap, while a quick one of
    // 100 does. That one starts 0.9 after the stroke before it, so it is no double tap and the
    // zoom stays.
    stroke({0, 0}, 1, 1.5);
    stroke({200, 0}, 2, 2.1);
    EXPECT_EQ(viewMode, ViewMode::Examine);
    stroke({100, 0}, 3, 3.1);
    EXPECT_EQ(viewMode, ViewMode::Normal);
    EXPECT_EQ(exhibit.zoom(), 1.5f);

    setModeExaminer();
    // The second touch starts 0.1 after the first ends. That makes a double tap, even though the
    // first travelled 200, too far for a tap of its own.
    stroke({200, 0}, 4, 4.1);
    stroke({0, 0}, 4.2, 4.3);
    EXPECT_EQ(viewMode, ViewMode::Normal);
    EXPECT_EQ(exhibit.zoom(), 1);
}

TEST(FrameTicker, TicksWhileSomethingMovesAndRestsOnceItStops)
{
    float travel = 0.1f; // seconds of movement left
    int ticks = 0;
    FrameTicker ticker([&](float frameTime) {
        ++ticks;
        travel = std::max(0.0f, travel - frameTime);
    });
    // The condition is handed over once. Further down only travel changes, and the ticker has to
    // notice that without another call.
    ticker.runWhile([&] { return travel > 0; });
    EXPECT_TRUE(
        test::eventually([&] { return travel == 0 && ticker.state() == QAbstractAnimation::Stopped; }));
    EXPECT_GT(ticks, 0);

    // A new movement starts it again.
    const int before = ticks;
    travel = 0.05f;
    EXPECT_TRUE(
        test::eventually([&] { return travel == 0 && ticker.state() == QAbstractAnimation::Stopped; }));
    EXPECT_GT(ticks, before);
}

} // namespace
} // namespace velk
