/*
 * Measures the main thread's processor time per frame while the carrousel turns, then counts the
 * frames drawn once it rests.
 */
#include "benchmark/FrameMeters.h"
#include "collection/carrousel/VelkUICarrousel.h"
#include "journeys/support/ViewerJourney.h"

namespace velk::bench {
namespace {

using CarrouselBench = test::ViewerJourney;

// Twenty turns by the arrows, each half-way through the glide of the one before, then the time it rests.
TEST_F(CarrouselBench, Turning)
{
    signIn();
    tap("ImageCarrousel");
    waitUntil("the cards", [] {
        const VelkUICarrousel* carrousel = VelkUICarrousel::find();
        return carrousel && carrousel->cards().card(CardRing::Slot::Centre);
    });
    idle();
    QList<double> turning;
    {
        const MainThreadWork work(window());
        for (int turn = 0; turn < 20; ++turn) {
            // Turns 0 and 1 go left, 2 and 3 right, and so on: ten taps each way.
            tap(turn % 4 < 2 ? "flecheGauche" : "flecheDroite");
            sleep(0.4);
        }
        waitUntil("the cards to rest", [] { return !VelkUICarrousel::find()->cards().isMoving(); });
        turning = work.milliseconds();
    }
    sleep(0.5);
    const MainThreadWork still(window());
    sleep(2);
    report("carrousel_turn_p99_ms", percentile(turning, 99), "ms");
    report("carrousel_turn_max_ms", *std::ranges::max_element(turning), "ms");
    // The meter's first frame only sets its starting point, so a single frame in the two seconds
    // still reports 0.
    report("carrousel_still_frames", still.milliseconds().size(), "frames");
}

} // namespace
} // namespace velk::bench
