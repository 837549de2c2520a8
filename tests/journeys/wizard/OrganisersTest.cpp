/*
 * Adds, replaces and removes the organisers of an event through their panel, then compares the
 * rows shown with the requests sent and the list stored on the server. Faults are set on the
 * server just before the tap whose request they should hit, so their place among the taps matters.
 */
#include "journeys/wizard/PeopleJourney.h"

namespace velk::test {
namespace {

struct Organisers : PeopleJourney {
    // The name is typed first name first, but the suggestion is expected last name first. It is
    // checked before the tap because the row may still show the result of an earlier search, such
    // as the "a" typed in the first test.
    void chooseUser(const demo::Account& account)
    {
        type("organizerName", QString(account.firstName) + " " + account.lastName);
        expectTextContains("TextPreOrga1", QString(account.lastName) + " " + account.firstName);
        tap("TextPreOrga1");
    }
};

TEST_F(Organisers, AddsOneThenRemovesThemOnlyWhenTheServerAgrees)
{
    edit(demo::raceDay);
    // A list that could not be read says why, not that there is no one; a lost one is read from the overlay.
    idle();
    expectFailures({.method = "GET",
                    .path = "/trials/usertrials/",
                    .act = [&] { tap("PanelOrganisateurs"); },
                    .lost = [&] { wait("NoConnexion"); },
                    .popup = "NotRead",
                    .checks = [&] { expectHidden("NoOrganiser"); },
                    .picture = "organisers-not-read-",
                    .close =
                        [&] {
                            tap("NotRead/Close");
                            tap("BoutonOK");
                            idle();
                        }});
    expectText("UT,0", "Marc Dubois");
    expectHidden("UT,1");
    tap("AddOrganizer");
    type("organizerName", "a");
    expectShown("TextPreOrga3");
    picture("organiser-search");
    tap("BoutonOK");
    expectShown("organizerError");
    chooseUser(demo::newcomer);
    // Turning the event right on and off again takes the organiser right with it, so BoutonOK asks
    // about a choice without rights.
    tap("eventOff");
    tap("organizerOff");
    tap("eventOn");
    tap("BoutonOK");
    picture("organiser-no-right");
    tap("BlocNoRightsSelected/Confirm");
    expectText("UT,1", "Théo Garnier");
    const QJsonValue sent = expectRequest("POST", "/usertrials/new/").json();
    EXPECT_EQ(sent["trial_access"], true);
    EXPECT_EQ(sent["add_pro_users_permitted"], false);

    server.fault("DELETE", "/usertrials/", "refuse");
    tap("PanelDustBin");
    picture("organisers");
    tap("UT,0");
    tap("RemovalFailed/Close");
    tap("PanelDustBin");
    tap("UT,0");
    expectHidden("UT,0");

    // Rows keep their names when another one goes: the newcomer is still UT,1 after UT,0 is
    // removed.
    tap("UT,1");
    tap("PanelPoubelle");
    expectText("BlocSuppressionOrgaName", "Théo Garnier");
    tap("BlocSuppression/Confirm");
    expectScenes({"TrialCreateOrga"});
    idle();
    picture("organisers-none");
    // One row at the start, one added and two removed: the entry left in the stored list had no
    // row in the panel.
    EXPECT_EQ(stored(QString("/trials/usertrials/") + demo::raceDay.id).toArray().size(), 1);
}

TEST_F(Organisers, AReplacedOneKeepsTheirRightsUntilTheNewOneIsStored)
{
    edit(demo::raceDay);
    tap("PanelOrganisateurs");
    tap("UT,0");
    expectShown("resultsOn");
    chooseUser(demo::newcomer);
    server.fault("POST", "/usertrials/new/", "drop");
    tap("BoutonOK");
    wait("TrialCreateSaveError");
    // The new organiser is stored before the old one is deleted. A DELETE sent before the POST
    // succeeds could leave the event with neither.
    EXPECT_THAT(server.requests("DELETE"), testing::IsEmpty());
    tap("Confirm");
    expectText("UT,0", "Théo Garnier");
    expectHidden("UT,1");
    EXPECT_EQ(expectRequest("POST", "/usertrials/new/", 2).json()["input_results_permitted"], true);
}

TEST_F(Organisers, AnEventThatWasNeverSavedIsCreatedFirst)
{
    startNewEvent();
    tap("PanelOrganisateurs");
    tap("AddOrganizer");
    chooseUser(demo::newcomer);
    tap("medalOff");
    tap("BoutonOK");
    expectText("UT,0", "Théo Garnier");
    // A new event gets its id when it is stored, so a path that ends with this id shows that the
    // creation came first.
    EXPECT_TRUE(expectRequest("POST", "/usertrials/new/").path.endsWith("/" + wizard().currentTrial->id));
}

} // namespace
} // namespace velk::test
