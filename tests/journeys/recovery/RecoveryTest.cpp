/*
 * Claims medals from past events in three ways: through the prompt that follows the start, through
 * a search by event, and by a result code. A claim that succeeds ends in the Remise scene. One
 * that fails must leave its prompt, choice or popup open, so the tests run the failures first and
 * then confirm once more from the same place.
 */
#include "journeys/support/Journey.h"

namespace velk::test {
namespace {

struct Recovery : Journey {
    // The prompt opens without a tap once the app has started, so waiting for it is enough. The
    // name shows which event it is about.
    void promptFor(const demo::Event& event)
    {
        wait("UserTrophyRecover");
        expectText("eventName", event.name);
    }
    void searchMedal(const QString& text)
    {
        launchSignedIn(demo::newcomer.email);
        wait("TrophyList");
        tap("ImageMenu");
        tap("MenuRecover");
        type("SearchInput", text);
    }
};

TEST_F(Recovery, ALoneBibIsClaimedAtOnce)
{
    launchSignedIn(demo::claimant.email);
    promptFor(demo::closedEvent);
    picture("recover-prompt");
    type("bibField", demo::loneBib);
    // A claim that fails says why over the prompt, which stays to be confirmed again.
    expectFailures({.method = "PATCH",
                    .path = "/trials/users/update/me",
                    .act = [&] { tap("Confirm"); },
                    .popup = "NotSent",
                    .checks =
                        [&] {
                            expectScenes({"TrophyList", "UserTrophyRecover"});
                        },
                    .picture = "recover-not-sent-",
                    .close = [&] { tap("NotSent/Close"); }});
    tap("Confirm");
    wait("Remise");
}

TEST_F(Recovery, AStoppedTrialStaysAwayAndTheNextOffersItsCandidates)
{
    launchSignedIn(demo::claimant.email);
    promptFor(demo::closedEvent);
    tap("stopDemand");
    tap("Confirm");
    expectScenes({"TrophyList"});

    // Starts the app again without a new sign-in. The event stopped before must stay away, so the
    // prompt moves on to the other one.
    launch();
    promptFor(demo::otherClosedEvent);
    // Several results carry this bib, so confirming offers candidates instead of claiming at once.
    type("bibField", demo::sharedBib);
    tap("Confirm");
    expectShown("PanelChoix2");
    // The record is emptied so that the next check sees just the tap that follows: confirming with
    // no candidate chosen must send no claim.
    server.clearRequests();
    tap("PanelRetrievedTrophies/Confirm");
    EXPECT_TRUE(server.requests("", "results").isEmpty());
    tap("PanelChoix2");
    picture("recover-choice");
    // A claim that did not go through says why, and the choice stays to be sent again.
    expectFailures({.method = "",
                    .path = "results",
                    .act = [&] { tap("PanelRetrievedTrophies/Confirm"); },
                    .popup = "PanelRetrievedTrophies/NotClaimed",
                    .checks = [&] { expectShown("PanelChoix2"); },
                    .picture = "recover-choice-not-claimed-"});
    tap("PanelRetrievedTrophies/Confirm");
    wait("Remise");
}

TEST_F(Recovery, OnlyTheLatestSearchCountsAndARefusedClaimStays)
{
    // The answer to the first search is held until the second one has shown its event. Once it is
    // released, idle lets it arrive, and its event must not turn up in the list. Without that wait
    // the check could pass before the late answer is handled.
    server.hold("GET", "Search=Ronde");
    searchMedal("Ronde");
    expectRequest("GET", "Search=Ronde");
    type("SearchInput", "Corniche");
    expectShown(demo::closedEvent.id);
    server.clearFaults();
    idle();
    EXPECT_FALSE(shown(demo::otherClosedEvent.id));
    picture("recover-search");

    tap(demo::closedEvent.id);
    expectShown("Numero");
    picture("recover-list");
    // This field filters the results of the chosen event. A text without a match is repeated in
    // the message, and the bib then narrows the list to the one to claim.
    type("SearchField", "zzz");
    expectText("NoResultsText", "Aucun trophée ne correspond à zzz");
    type("SearchField", demo::loneBib);
    tap("Numero");
    picture("recover-claim");
    expectFailures({.method = "",
                    .path = "results",
                    .act = [&] { tap("RetrieveTrophyPopup/Confirm"); },
                    .popup = "RetrieveTrophyPopup/NotClaimed",
                    .checks =
                        [&] {
                            expectScenes({"MedalRecover", "MedalList"});
                        },
                    .picture = "recover-claim-not-claimed-"});
    tap("RetrieveTrophyPopup/Confirm");
    wait("Remise");
}

TEST_F(Recovery, AResultCodeIsClaimedFromTheSearch)
{
    searchMedal(demo::resultCode);
    // A result code needs no event to be picked: the search offers the claim directly.
    tap("ConfirmButton");
    tap("RetrieveTrophyPopup/Confirm");
    wait("Remise");
}

} // namespace
} // namespace velk::test
