/*
 * Plays one scenario over a table of lists, each with a read that fails the first time. For each
 * row the test goes to the screen before the list, sets the fault, opens the list and closes the
 * popups. What remains must say that the list could not be read, and its "ReadAgain" must fill it
 * in place and then disappear. The rows differ in the way there, the request that fails, the
 * popups and the sign of success; the loop at the end is the same for them all.
 */
#include "journeys/medals/MedalJourney.h"

#include "trophy/state/VelkTrialsManager.h"

namespace velk::test {
namespace {

using ReadAgain = MedalJourney;

/// A list whose read failed keeps saying so once its popup is closed, and reads itself again in place.
TEST_F(ReadAgain, ListsThatCouldNotBeReadSaySoAndAreReadAgainInPlace)
{
    // Stops at the list of events, one tap before the read under test, because the fault must not
    // be set until the screens on the way are done.
    const auto toCreationMenu = [this] {
        signIn();
        tap("ImageMenu");
        tap("MenuCreate");
        tap("PublicEvent");
    };
    // Signs in as another account and stops at the search results, so that the tap on the event is
    // what asks for its results.
    const auto toEventList = [this] {
        launchSignedIn(demo::newcomer.email);
        wait("TrophyList");
        tap("ImageMenu");
        tap("MenuRecover");
        type("SearchInput", "Corniche");
    };
    const QString twoRaces = demo::twoRaceDraft.id;
    // The trials of an event that the trials manager has not read yet.
    const auto toUnreadTrials = [this, twoRaces] {
        edit(demo::twoRaceDraft);
        // The wizard reads the trials as it opens. Forgetting them before that read has ended
        // could let its reply bring them back.
        idle();
        VelkTrialsManager::Instance().forgetChildren(twoRaces);
    };
    // The rows are filled by position and the loop unpacks them by position too, so a new field
    // has to go to the same place in the struct, in each row and in the loop's list of names.
    const struct {
        const char* what;
        /// Where the read is asked for; the fault is set once the screens on the way have read theirs.
        std::function<void()> arrive;
        // Either way of failing used in the table must come out as the cause "refused" where a
        // popup is expected.
        const char* mode;
        QString method;
        // Part of the address of the failing request. For unread trials it is the search for the
        // trials and not the list itself, since the list cannot be asked for without them.
        QString path;
        // Makes the read happen, and should do no more than that, as the popups are checked right
        // after it.
        std::function<void()> act;
        /// The popup that says it first, if any, then those that it covered.
        QStringList popups;
        /// What says it once the popup is closed; its "ReadAgain" reads again.
        QString state;
        QString says;
        // Waits for something that is there only once the list has been read; it may first have to
        // close a popup or open a panel.
        std::function<void()> filled;
    } cases[]{
        {"organisers",
         [&] { edit(demo::raceDay); },
         "500",
         "GET",
         "/trials/usertrials/",
         [&] { tap("PanelOrganisateurs"); },
         {"NotRead"},
         "OrganisersNotRead",
         "Les organisateurs n’ont pas pu être lus.",
         [&] { expectText("UT,0", "Marc Dubois"); }},
        {"guests",
         [&] { edit(demo::teamEvent); },
         "500",
         "GET",
         "/trials/preusers/",
         [&] { tap("PanelInvitations"); },
         {"NotRead", "Panel2Choix"},
         "GuestsNotRead",
         "Les inscrits n’ont pas pu être lus.",
         [&] { expectText("NbreInvitations", "Nombre d'inscrits : 1"); }},
        {"guests of unread trials",
         toUnreadTrials,
         "500",
         "POST",
         "/trials/search/" + twoRaces,
         [&] { tap("PanelInvitations"); },
         {},
         "GuestsNotRead",
         "Les inscrits n’ont pas pu être lus.",
         [&] {
             // The successful read opens this panel over the count, so it is closed first.
             tap("Panel2Choix/Close");
             expectText("NbreInvitations", "Nombre d'inscrits : 0");
         }},
        {"hub's trials",
         toCreationMenu,
         "500",
         "POST",
         "/trials/search/" + twoRaces,
         [&] { tap(QString("PT,%1/ButtonModifier").arg(twoRaces)); },
         {"TrialsNotRead"},
         "TrialsUnread",
         "Les épreuves de l’événement n’ont pas pu être lues.",
         [&] {
             // Reading again from the hub loads the trials without opening them, so the panel is
             // opened here to see one.
             tap("PanelEpreuves");
             expectShown("PT,1");
         }},
        {"event's trials",
         toCreationMenu,
         "500",
         "POST",
         "/trials/search/" + twoRaces,
         [&] {
             tap(QString("PT,%1/ButtonModifier").arg(twoRaces));
             // This popup belongs to the hub's own read, which the row above covers. Closing it
             // here is why the row lists no popups.
             tap("TrialsNotRead/Close");
             tap("PanelEpreuves");
         },
         {},
         "EventTrialsNotRead",
         "Les épreuves de l’événement n’ont pas pu être lues.",
         [&] { expectShown("PT,1"); }},
        {"catalogue",
         [&] { signIn(); },
         "500",
         "GET",
         "/catalog/trophies/",
         [&] { openFromMenu("MenuCatalogue"); },
         {"NotRead"},
         "TilesNotRead",
         "Les trophées n’ont pas pu être lus.",
         [&] { expectTiles(demo::catalogueSize); }},
        {"catalogue in part",
         [&] { signIn(); },
         "500",
         "GET",
         "Page=1",
         [&] { openFromMenu("MenuCatalogue"); },
         {"NotRead"},
         "TilesNotReadWhole",
         "La liste n’a pas pu être lue en entier.",
         [&] { expectTiles(demo::catalogueSize); }},
        {"trophies by place",
         toCreationMenu,
         "500",
         "GET",
         "/trials/trophies/",
         [&] { tap(QString("PT,%1/PanelMedailles").arg(demo::raceDay.id)); },
         {"NotRead"},
         "RangesNotRead",
         "Les places et leurs trophées n’ont pas pu être lus.",
         [&] { expectShown("TrophyCount"); }},
        {"trophies by place of unread trials",
         toUnreadTrials,
         "500",
         "POST",
         "/trials/search/" + twoRaces,
         [&] { tap("PanelAttribution"); },
         {},
         "RangesNotRead",
         "Les places et leurs trophées n’ont pas pu être lus.",
         [&] { expectShown("ImageTrophyModel"); }},
        {"results to recover",
         toEventList,
         "refuse",
         "GET",
         QString("/trials/") + demo::closedEvent.id,
         [&] { tap(demo::closedEvent.id); },
         {},
         "ResultsNotRead",
         "Les résultats de l’événement n’ont pas pu être lus.",
         [&] { expectShown("Numero"); }},
    };
    for (const auto& [what, arrive, mode, method, path, act, popups, state, says, filled] : cases) {
        SCOPED_TRACE(what);
        // Rows must not depend on one another: a fault or a change on the server left by one would
        // alter the next.
        server.reset();
        arrive();
        idle();
        // Set after idle and before act, so that it meets the list's read and not one made by the
        // screens before it.
        server.fault(method, path, mode);
        act();
        if (!popups.isEmpty())
            expectCause(popups[0], "refused");
        // Closed in the order listed, the first being on top.
        for (const QString& popup : popups)
            tap(popup + "/Close");
        expectTextContains(state, says);
        // Makes a file name of the row's title: "hub's trials" becomes "read-again-hubs-trials".
        picture(QString("read-again-") + QString(what).replace(' ', '-').remove("'"));
        // The fault is not cleared beforehand: it was used up by the first read, so this one
        // succeeds.
        tap(state + "/ReadAgain");
        filled();
        // Checked after the list has filled, as the message may stay while the new read is under
        // way.
        expectHidden(state);
    }
}

} // namespace
} // namespace velk::test
