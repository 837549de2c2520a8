#include "journeys/support/Journey.h"

namespace velk::test {
namespace {

struct Recovery : Journey {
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
    for (const auto& [mode, cause] : faultCauses) {
        SCOPED_TRACE(mode);
        server.fault("PATCH", "/trials/users/update/me", mode);
        tap("Confirm");
        expectCause("NotSent", cause);
        expectScenes({"TrophyList", "UserTrophyRecover"});
        picture(QString("recover-not-sent-") + mode);
        tap("NotSent/Close");
    }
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

    launch();
    promptFor(demo::otherClosedEvent);
    type("bibField", demo::sharedBib);
    tap("Confirm");
    expectShown("PanelChoix2");
    server.clearRequests();
    tap("PanelRetrievedTrophies/Confirm");
    EXPECT_TRUE(server.requests("", "results").isEmpty());
    tap("PanelChoix2");
    picture("recover-choice");
    // A claim that did not go through says why, and the choice stays to be sent again.
    for (const auto& [mode, cause] : faultCauses) {
        SCOPED_TRACE(mode);
        server.fault("", "results", mode, Standin::always);
        tap("PanelRetrievedTrophies/Confirm");
        expectCause("PanelRetrievedTrophies/NotClaimed", cause);
        expectShown("PanelChoix2");
        picture(QString("recover-choice-not-claimed-") + mode);
        server.clearFaults();
    }
    tap("PanelRetrievedTrophies/Confirm");
    wait("Remise");
}

TEST_F(Recovery, OnlyTheLatestSearchCountsAndARefusedClaimStays)
{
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
    type("SearchField", "zzz");
    expectText("NoResultsText", "Aucun trophée ne correspond à zzz");
    type("SearchField", demo::loneBib);
    tap("Numero");
    picture("recover-claim");
    for (const auto& [mode, cause] : faultCauses) {
        SCOPED_TRACE(mode);
        server.fault("", "results", mode, Standin::always);
        tap("RetrieveTrophyPopup/Confirm");
        expectCause("RetrieveTrophyPopup/NotClaimed", cause);
        expectScenes({"MedalRecover", "MedalList"});
        picture(QString("recover-claim-not-claimed-") + mode);
        server.clearFaults();
    }
    tap("RetrieveTrophyPopup/Confirm");
    wait("Remise");
}

TEST_F(Recovery, AResultCodeIsClaimedFromTheSearch)
{
    searchMedal(demo::resultCode);
    tap("ConfirmButton");
    tap("RetrieveTrophyPopup/Confirm");
    wait("Remise");
}

} // namespace
} // namespace velk::test
