#include "benchmark/Apart.h"
#include "benchmark/Openings.h"
#include "frame/core/VelkParameters.h"
#include "journeys/support/Journey.h"
#include "kit/gallery/KitGallery.h"
#include "platform/device/DataFolder.h"
#include "platform/scene/Scenes.h"

#include <iostream>

namespace velk::bench {
namespace {

struct ScreenBench : test::Journey {
    /// The first opening of a scene in a new process, from the settled list of a signed-in organiser; none
    /// for a scene that is left out.
    std::optional<double> coldOpening(const QString& scene)
    {
        const QTemporaryDir fresh;
        DataFolder(fresh.path())
            .writeValue(VelkParameters::RefreshTokenFileName,
                        server.signIn(demo::organiser.email)["refresh_token"].toString());
        const Line line = firstLineOf("velkcup-bench-screen", {"app", server.apiUrl(), fresh.path(), scene});
        return line.text.startsWith("opened") ? std::optional(valueOf(line)) : std::nullopt;
    }
};

// Each 2-D scene but the two that the start opens, first in a new process. The five slowest are opened twice
// more, in turns with the bare window's page, also in new processes; the figure is the highest median. The
// kit's gallery, which no user reaches, is opened as often beside them and has a figure of its own.
TEST_F(ScreenBench, FirstOpenings)
{
    launchSignedIn(demo::organiser.email);
    wait("TrophyList");
    const QStringList started = scenes().names() << SceneNames::DEMARRAGE;
    quit();

    std::multimap<double, QString, std::greater<>> firsts;
    for (const QString& scene : Scenes::defined()) {
        if (started.contains(scene) || scene == KitGallery::sceneName)
            continue;
        if (const std::optional<double> milliseconds = coldOpening(scene))
            firsts.emplace(*milliseconds, scene);
    }
    std::map<QString, QList<double>> slowest;
    for (const auto& [milliseconds, scene] : firsts | std::views::take(5))
        slowest[scene] << milliseconds;

    const auto galleryOpening = [this] { return coldOpening(KitGallery::sceneName).value(); };
    QList<double> bare{valueOf(firstLineOf("velkcup-bench-screen", {"bare"}))};
    QList<double> gallery{galleryOpening()};
    for (int round = 0; round < 2; ++round) {
        // One that led elsewhere this time has no figure, and a zero would pull the median down.
        for (auto& [scene, openings] : slowest) {
            if (const std::optional<double> milliseconds = coldOpening(scene))
                openings << *milliseconds;
        }
        bare << valueOf(firstLineOf("velkcup-bench-screen", {"bare"}));
        gallery << galleryOpening();
    }
    double highest = 0;
    QString slowestScene;
    for (const auto& [scene, openings] : slowest) {
        std::cerr << "opened cold in " << median(openings) << " ms: " << scene.toStdString() << '\n';
        if (median(openings) > highest)
            std::tie(highest, slowestScene) = std::pair(median(openings), scene);
    }
    report("screen_ms", highest, "ms", slowestScene.toStdString());
    report("screen_gallery_ms", median(gallery), "ms");
    report("screen_bare_ms", median(bare), "ms");
}

} // namespace
} // namespace velk::bench
