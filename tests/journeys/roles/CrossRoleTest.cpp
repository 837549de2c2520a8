#include "journeys/roles/CrossRoleJourney.h"
#include "journeys/support/Pixels.h"

namespace velk::test {
namespace {

using CrossRole = CrossRoleJourney;

TEST_F(CrossRole, AnOrganiserFromScratchAwardsATrophyThatAParticipantKeepsAndShares)
{
    untilTheTrophy();
    // The trophy, seen face on, and the shared photo show the sticker that was designed for it, once its
    // picture has been decoded.
    waitUntil("the sticker", [this] { return shareLike(screenshot(), isMagenta) > 0.03; });
    keepAndShare();
    EXPECT_GT(shareLike(QImage(sharedFiles().constFirst()), isMagenta), 0.005);
}

} // namespace
} // namespace velk::test
