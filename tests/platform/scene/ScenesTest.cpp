#include "platform/scene/Screen.h"
#include "support/Support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>

#include <limits>

namespace velk::test {
namespace {

/// Counts the starts of every scene, in order, and whether its handle was bound by then.
QStringList& started()
{
    static QStringList names;
    return names;
}

struct Probe : Screen {
    ui::Object part{this, "Part"};

    void start() override { started() << sceneName() + (part.item() ? "" : " unbound"); }
};

const SceneRegistration<Probe> first("First", "Plain.qml");
const SceneRegistration<Probe> second("Second", "Plain.qml");

int& rowsMade()
{
    static int count = 0;
    return count;
}

/// Each row of its scene names it once made, so that a test can stop the making halfway.
struct Lister : Screen {
    Lister()
    {
        connect(this, &QObject::objectNameChanged, [] { ++rowsMade(); });
    }
};

const SceneRegistration<Lister> listed("Listed", "Listed.qml");

/// What Qt and QML warn of while it lives.
class Warnings {
public:
    Warnings() { previous = qInstallMessageHandler(keep); }
    ~Warnings()
    {
        qInstallMessageHandler(previous);
        said().clear();
    }
    static QStringList& said()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            said() << message;
    }
    static inline QtMessageHandler previous = nullptr;
};

/// Makes scenes only when told, so that a test sees them half made.
struct HeldBack : QQmlIncubationController {
    void finish()
    {
        while (incubatingObjectCount() > 0)
            incubateFor(100);
    }
};

struct Scenes : testing::Test {
    Scenes()
    {
        started().clear();
        engine.setIncubationController(&pace);
        QQmlComponent component(&engine);
        component.setData("import QtQuick; Item {}", {});
        stage.reset(qobject_cast<QQuickItem*>(component.create()));
        open.setStage(stage.get());
    }
    /// Lets the queued changes run as far as they can without making anything.
    void turn() { QCoreApplication::processEvents(); }
    bool settled()
    {
        pace.finish();
        return !open.changesPending();
    }

    HeldBack pace;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> stage;
    velk::Scenes open;
};

TEST_F(Scenes, AreShownBoundAndStartedOnlyOnceWhole)
{
    open.load("First");
    ASSERT_TRUE(eventually([&] { return settled(); }));
    ASSERT_EQ(open.names(), QStringList{"First"});

    open.load("Second");
    turn();
    EXPECT_TRUE(open.changesPending());
    EXPECT_EQ(open.names(), QStringList{"First"}) << "the old scene stays until the new one is whole";
    EXPECT_EQ(started(), QStringList{"First"});

    ASSERT_TRUE(eventually([&] { return settled(); }));
    EXPECT_EQ(open.names(), QStringList{"Second"});
    EXPECT_EQ(started(), QStringList({"First", "Second"}));
    EXPECT_EQ(open.rootsFromTop().value(0)->parentItem(), stage.get());
    EXPECT_TRUE(open.rootsFromTop().value(0)->isVisible());
}

TEST_F(Scenes, ChangesAskedDuringAMakingWaitAndKeepTheirOrder)
{
    const struct {
        std::function<void(velk::Scenes&)> ask;
        QStringList open, started;
    } cases[] = {
        {[](velk::Scenes& s) {
             s.load("First");
             s.add("Second");
         },
         {"First", "Second"},
         {"First", "Second"}},
        {[](velk::Scenes& s) {
             s.load("First");
             s.load("Second");
         },
         {"Second"},
         {"First", "Second"}},
        {[](velk::Scenes& s) {
             s.add("First");
             s.unload("First");
         },
         {},
         {"First"}},
        {[](velk::Scenes& s) {
             s.load("First");
             s.add("Second");
             s.unload("First");
         },
         {"Second"},
         {"First", "Second"}},
    };
    for (const auto& each : cases) {
        open.closeAll();
        started().clear();
        each.ask(open);
        turn();
        EXPECT_TRUE(open.names().isEmpty());
        EXPECT_TRUE(eventually([&] { return settled(); }));
        EXPECT_EQ(open.names(), each.open);
        EXPECT_EQ(started(), each.started);
    }
}

TEST_F(Scenes, ClosingAllDropsTheSceneBeingMade)
{
    open.load("First");
    open.add("Second");
    turn();
    open.closeAll();
    EXPECT_TRUE(eventually([&] { return settled(); }));
    EXPECT_EQ(open.names(), QStringList{"Second"});
    EXPECT_EQ(started(), QStringList{"Second"});
}

// Closing the app while a scene is being made leaves no warning behind, and nothing of the scene: half made,
// or whole and about to be shown.
TEST(SceneClosing, DropsTheSceneBeingMadeBeforeItsController)
{
    const struct {
        const char* moment;
        int rows;
    } cases[] = {{"half made", 2}, {"whole, and about to be shown", std::numeric_limits<int>::max()}};
    for (const auto& [moment, rows] : cases) {
        const Warnings warnings;
        HeldBack pace;
        auto engine = std::make_unique<QQmlEngine>();
        engine->setIncubationController(&pace);
        QQmlComponent component(engine.get());
        component.setData("import QtQuick; Item {}", {});
        std::unique_ptr<QQuickItem> stage(qobject_cast<QQuickItem*>(component.create()));
        velk::Scenes open;
        open.setStage(stage.get());

        rowsMade() = 0;
        open.load("Listed");
        // Its file compiles first, beside the main thread.
        ASSERT_TRUE(eventually([&] { return pace.incubatingObjectCount() > 0; })) << moment;
        while (rowsMade() < rows && pace.incubatingObjectCount() > 0)
            pace.incubateFor(0);
        ASSERT_TRUE(open.changesPending()) << moment;

        open.closeAll();
        const QQuickItem* shelf = stage->childItems().value(0);
        ASSERT_TRUE(shelf);
        EXPECT_TRUE(shelf->childItems().isEmpty()) << moment << ": nothing of the scene is left";
        QCoreApplication::processEvents();
        stage.reset();
        engine.reset();
        EXPECT_THAT(Warnings::said(), testing::IsEmpty()) << moment;
    }
}

// Lists make their rows at once again when no scene is being made: Qt's lose track of a row made beside
// frames when their model shrinks meanwhile.
TEST(ScenePacing, ServesTheEngineOnlyWhileASceneIsBeingMade)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick; Item {}", {});
    const std::unique_ptr<QQuickItem> stage(qobject_cast<QQuickItem*>(component.create()));
    velk::Scenes open;
    open.setStage(stage.get());
    for (const char* name : {"First", "Second"}) {
        open.load(name);
        ASSERT_TRUE(eventually([&] { return engine.incubationController() != nullptr; })) << name;
        ASSERT_TRUE(eventually([&] { return open.names() == QStringList{name}; }));
        EXPECT_TRUE(eventually([&] { return engine.incubationController() == nullptr; })) << name;
    }
}

} // namespace
} // namespace velk::test
