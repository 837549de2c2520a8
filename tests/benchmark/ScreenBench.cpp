#include "benchmark/Apart.h"
#include "benchmark/Openings.h"
#include "benchmark/Settled.h"
#include "frame/core/VelkParameters.h"
#include "journeys/support/Journey.h"
#include "platform/device/DataFolder.h"
#include "platform/scene/ItemSearch.h"
#include "platform/view3d/WorldView.h"

#include <iostream>

namespace velk::bench {
namespace {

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
    /// Each 2-D scene but the two that the start opens, from the slowest, opened in this process.
    std::multimap<double, QString, std::greater<>> warmOpenings()
    {
        const QStringList started = scenes().names() << SceneNames::DEMARRAGE;
        std::multimap<double, QString, std::greater<>> openings;
        for (const QString& scene : Scenes::defined()) {
            if (started.contains(scene))
                continue;
            const double milliseconds = openingOf(window(), scene);
            if (!isLeftOut(scene))
                openings.emplace(milliseconds, scene);
            idle();
        }
        return openings;
    }

    /// The first opening of a scene in a new process, from the settled list of a signed-in organiser.
    double coldOpening(const QString& scene)
    {
        const QTemporaryDir fresh;
        DataFolder(fresh.path())
            .writeValue(VelkParameters::RefreshTokenFileName,
                        server.signIn(demo::organiser.email)["refresh_token"].toString());
        return valueOf(firstLineOf("velkcup-bench-screen", {"app", server.apiUrl(), fresh.path(), scene}));
    }
};

// The five slowest scenes of one pass are opened again, each in three new processes, which take turns with
// the bare window's; the figure is the highest of their medians.
TEST_F(ScreenBench, FirstOpenings)
{
    launchSignedIn(demo::organiser.email);
    wait("TrophyList");
    awaitCollection(*this);
    QStringList slowest;
    for (const auto& [milliseconds, scene] : warmOpenings() | std::views::take(5)) {
        std::cerr << "opened in one pass in " << milliseconds << " ms: " << scene.toStdString() << '\n';
        slowest << scene;
    }

    std::map<QString, QList<double>> cold;
    QList<double> bare;
    for (int round = 0; round < 3; ++round) {
        bare << valueOf(firstLineOf("velkcup-bench-screen", {"bare"}));
        for (const QString& scene : slowest)
            cold[scene] << coldOpening(scene);
    }
    double highest = 0;
    for (const auto& [scene, openings] : cold) {
        std::cerr << "opened cold in " << median(openings) << " ms: " << scene.toStdString() << '\n';
        highest = std::max(highest, median(openings));
    }
    report("screen_ms", highest, "ms");
    report("screen_bare_ms", median(bare), "ms");
}

} // namespace
} // namespace velk::bench
