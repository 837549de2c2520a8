#include "benchmark/BareView.h"
#include "benchmark/FrameMeters.h"
#include "benchmark/Settled.h"
#include "journeys/support/ViewerJourney.h"
#include "platform/service/Service.h"

#include <QDir>

namespace velk::bench {
namespace {

/// Prints where `file` differs from `before`, and leaves a picture of the differences beside it.
void compare(const QString& file, const QString& before)
{
    const QImage now(file);
    const QImage then(before);
    if (then.isNull())
        return;
    if (then.size() != now.size())
        return (void)std::printf("%s: %dx%d against %dx%d\n", qPrintable(file), now.width(), now.height(),
                                 then.width(), then.height());
    QImage difference(now.size(), QImage::Format_RGB32);
    QRect box;
    int count = 0;
    int largest = 0;
    for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) {
            const QColor a = now.pixelColor(x, y);
            const QColor b = then.pixelColor(x, y);
            const int gap = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                      std::abs(a.blue() - b.blue())});
            difference.setPixelColor(x, y, QColor::fromHsv(0, 0, std::min(255, gap * 8)));
            if (gap > 0) {
                ++count;
                largest = std::max(largest, gap);
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    difference.save(QString(file).replace(".png", "-difference.png"));
    std::printf("%s: %d pixels differ, by at most %d, within %d,%d %dx%d\n", qPrintable(file), count, largest,
                box.x(), box.y(), box.width(), box.height());
    std::fflush(stdout);
}

struct ViewerBench : test::ViewerJourney {
    /// The median over 90 frames, after 10 to settle, with the other window hidden.
    double frameCost(QQuickWindow& shown, QQuickWindow& hidden)
    {
        hidden.hide();
        shown.show();
        const FrameCost frames(shown);
        waitUntil("frames", [&] { return frames.milliseconds().size() >= 100; });
        return median(frames.milliseconds().mid(10));
    }
};

/// What the viewer's world shows beside the trophy: its background.
std::vector<world::Node*> backgroundOf(const Exhibit& exhibit)
{
    std::vector<world::Node*> shown;
    for (world::Node* root : service<world::World>().roots()) {
        if (root->isShownInHierarchy() && std::ranges::count(exhibit.nodes(), root) == 0)
            shown.push_back(root);
    }
    return shown;
}

// While the trophy turns by itself, once the collection's pictures are in: the clock is the whole process's,
// and their loading is no work of the view's. The views take turns, five times, as the machine's pace drifts.
TEST_F(ViewerBench, FrameCost)
{
    signIn();
    view("Semi-marathon de Bordeaux");
    awaitCollection(*this);
    const BareView bare(viewer().exhibit.nodes(), backgroundOf(viewer().exhibit), viewer().cam(),
                        window().size());
    QList<double> app, plain, aliased;
    for (int round = 0; round < 5; ++round) {
        app << frameCost(window(), bare.window());
        plain << frameCost(bare.window(), window());
        bare.setAntialiased(false);
        aliased << frameCost(bare.window(), window());
        bare.setAntialiased(true);
    }
    report("viewer_frame_ms", median(app), "ms");
    report("viewer_bare_frame_ms", median(plain), "ms");
    report("viewer_aa_ms", median(plain) - median(aliased), "ms");
    report("viewer_frame_ratio", median(app) / median(plain), "x");
}

/// With VELK_SHOTS set to a folder, saves the viewer at a frozen pose for each kind of background there;
/// with VELK_SHOTS_BEFORE set too, prints how each picture differs from the one of that name there.
TEST_F(ViewerBench, FrozenPose)
{
    const QString folder = qEnvironmentVariable("VELK_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "VELK_SHOTS names no folder";
    signIn();
    for (const QString name : {"Semi-marathon de Bordeaux", "Challenge des Quatre Saisons",
                               "Nuit des Étoiles", "Slalom des Écrins"}) {
        view(name);
        viewer().modeUI = ViewMode::Presentation;
        viewer().tourne = false;
        viewer().exhibit.resetToRest();
        idle();
        const QString file = QString("%1/%2.png").arg(folder, QString::number(event(name)->number));
        screenshot().save(file);
        compare(file, QDir(qEnvironmentVariable("VELK_SHOTS_BEFORE")).filePath(QFileInfo(file).fileName()));
    }
}

} // namespace
} // namespace velk::bench
