#include "benchmark/BareView.h"
#include "benchmark/FrameMeters.h"
#include "journeys/support/ViewerJourney.h"

namespace velk::bench {
namespace {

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

// While the trophy turns by itself. The two views take turns, three times.
TEST_F(ViewerBench, FrameCost)
{
    signIn();
    view("Semi-marathon de Bordeaux");
    const BareView bare(viewer().exhibit.nodes(), viewer().cam());
    QList<double> app, plain;
    for (int round = 0; round < 3; ++round) {
        app << frameCost(window(), bare.window());
        plain << frameCost(bare.window(), window());
    }
    report("viewer_frame_ms", median(app), "ms");
    report("viewer_bare_frame_ms", median(plain), "ms");
    report("viewer_frame_ratio", median(app) / median(plain), "x");
}

} // namespace
} // namespace velk::bench
