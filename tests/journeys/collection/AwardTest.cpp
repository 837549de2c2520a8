/*
 * Follows a newly won trophy from the award scene to the viewer and the list, then checks the size
 * prompt shown before a download. The result must stay undiscovered until the server has accepted
 * it.
 */
#include "journeys/collection/CollectionJourney.h"

namespace velk::test {
namespace {

using Award = CollectionJourney;

TEST_F(Award, LeadsToTheViewerThenToTheListAndHappensOnce)
{
    launchSignedIn(demo::winner.email);
    expectShown("Trophy");
    expectScenes({"Remise"});
    const VelkEventPtr won = user().LatestTrophy;
    picture("award");

    for (const char* mode : {"500", "refuse"}) {
        server.fault("PATCH", won->userResultId, mode);
        tap("Continue");
        idle();
        expectScenes({"Remise"});
        EXPECT_FALSE(won->discovered);
    }

    // Categories that were deleted elsewhere are dropped one at a time.
    won->categories = {{.id = "c0000000-0000-4000-a000-000000000001"},
                       {.id = "c0000000-0000-4000-a000-000000000002"}};
    tap("Continue");
    wait("Trophy");
    // Five requests: two that failed above, then one with both categories, one with a single
    // category and one with none.
    EXPECT_EQ(expectRequest("PATCH", won->userResultId, 5).json()["categories_id"], QJsonArray());
    EXPECT_EQ(user().eventNumtoDisplay, won->number);

    tap("PanelRetour");
    expectShown(tile(won));
    expectRequest("GET", "/users/me/invitations");
    expectScenes({"TrophyList"});
}

TEST_F(Award, TheSizePromptRoundsHalvesToEven)
{
    launchSignedIn(demo::winner.email);
    wait("Remise");
    idle();
    // 2.25 is exact in binary, so it is a true half: rounding to even gives 2.2, where rounding up
    // would give 2.3.
    user().LatestTrophy->firstTrophy()->AssetMbSizeToDownload = 2.25;
    open("RemisePoids");
    expectText("WeightText", "(2" + QLocale().decimalPoint() + "2Mo)");
    picture("award-size");
    tap("Download");
    expectScenes({"Remise"});
}

} // namespace
} // namespace velk::test
