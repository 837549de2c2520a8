#include "benchmark/BareWindow.h"
#include "benchmark/Measures.h"
#include "journeys/support/Journey.h"
#include "platform/scene/ItemSearch.h"
#include "platform/scene/Scenes.h"
#include "platform/view3d/WorldView.h"

#include <iostream>

namespace velk::bench {
namespace {

constexpr char barePage[] = R"(
    import QtQuick
    Window {
        width: 414; height: 736; color: "white"
        property Component page: Component {
            Rectangle {
                anchors.fill: parent
                Column {
                    anchors.centerIn: parent
                    spacing: 12
                    Repeater { model: 6; Text { text: "Ligne " + index; font.pixelSize: 18 } }
                    Rectangle {
                        width: 200; height: 48; radius: 24; color: "steelblue"
                        Text { anchors.centerIn: parent; text: "OK"; color: "white" }
                    }
                }
            }
        }
    })";

/// A scene with a 3-D view, or one that has led at once to another.
bool isLeftOut(const QString& scene)
{
    const auto isView = [](const QQuickItem* item) { return qobject_cast<const view3d::WorldView*>(item); };
    for (const QQuickItem* root : scenes().rootsFromTop()) {
        if (!findItems(root, isView, Look::Everywhere).isEmpty())
            return true;
    }
    return scenes().active() != scene;
}

struct ScreenBench : test::Journey {
    /// From the asking to the first frame that shows it.
    double openingOf(const QString& scene)
    {
        return millisecondsOf([&] {
            QEventLoop loop;
            QObject::connect(&scenes(), &Scenes::changed, &loop, [&] {
                if (!scenes().changesPending())
                    loop.quit();
            });
            scenes().load(scene);
            loop.exec();
            awaitDrawn(window());
        });
    }

    static double bareOpening()
    {
        const BareWindow bare(barePage);
        awaitDrawn(bare.window());
        auto* page = bare.window().property("page").value<QQmlComponent*>();
        std::unique_ptr<QObject> shown;
        return millisecondsOf([&] {
            shown.reset(page->createWithInitialProperties(
                {{"parent", QVariant::fromValue(bare.window().contentItem())}}));
            awaitDrawn(bare.window());
        });
    }
};

// Each 2-D scene cold, as the test of every scene opens them, but for the two that the start opens.
TEST_F(ScreenBench, FirstOpenings)
{
    launchSignedIn(demo::organiser.email);
    wait("TrophyList");
    idle();
    const QStringList started = scenes().names() << SceneNames::DEMARRAGE;
    std::multimap<double, QString> openings;
    for (const QString& scene : Scenes::defined()) {
        if (started.contains(scene))
            continue;
        const double milliseconds = openingOf(scene);
        if (!isLeftOut(scene))
            openings.emplace(milliseconds, scene);
        idle();
    }
    for (const auto& [milliseconds, scene] : openings | std::views::reverse | std::views::take(5))
        std::cerr << "opened in " << milliseconds << " ms: " << scene.toStdString() << '\n';
    report("screen_ms", openings.rbegin()->first, "ms");
    report("screen_bare_ms", bareOpening(), "ms");
}

} // namespace
} // namespace velk::bench
