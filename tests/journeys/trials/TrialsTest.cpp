#include "journeys/support/Journey.h"

#include "drive/Reach.h"
#include "frame/core/I18n.h"
#include "frame/core/ObjectNames.h"
#include "trials/participants/VelkUITrialUserParticipantList.h"
#include "trials/results/VelkUITrialUsersList.h"
#include "trophy/state/VelkTrialsManager.h"

#include <QJsonDocument>

namespace velk::test {
namespace {

// The seed is passed on to the journey, so that a derived fixture can ask for other data, as
// BigRace does with "large".
struct Trials : Journey {
    explicit Trials(const QString& seed = "demo") : Journey(seed) {}

    // The name of a control inside an event's row, such as PT,<id>/PanelResultats. The id is
    // needed because each row has controls of the same names.
    static QString of(const demo::Event& event, const QString& part)
    {
        return QString("PT,%1/%2").arg(event.id, part);
    }
    // Launches the app again for each call, so a test can change user halfway through. Faults and
    // holds set on the server beforehand outlast the launch, and tests rely on that to catch the
    // first reads of a screen.
    void openMenuItem(const demo::Account& account, const QString& item)
    {
        launchSignedIn(account.email);
        wait("TrophyList");
        tap("ImageMenu");
        tap(item);
    }
    /// A way to a screen, for tables that take each in turn.
    struct Way {
        const char* way;
        std::function<void()> open;
    };
    void openOwn(const demo::Event& event, const QString& button)
    {
        openMenuItem(demo::organiser, "MenuCreate");
        tap("PublicEvent");
        tap(of(event, button));
    }
    /// From the events that the user takes part in, where the event is found by its code.
    void openByCode(const demo::Account& account, const demo::Event& event, const QString& button)
    {
        openMenuItem(account, "MenuTrials");
        type("codeHaut", event.code);
        expectShown("panelButtonCroix");
        tap(of(event, button));
    }
    // Only for events whose results can be distributed: it waits for Panel3Choix, which an unpaid
    // event does not show. Tests of unpaid events use openOwn instead. It leaves the results open
    // with the panel closed, ready for typing.
    void openResults(const demo::Event& event)
    {
        openOwn(event, "PanelResultats");
        expectShown("Panel3Choix");
        picture("results-prompt");
        tap("noDemand");
        tap("Panel3Choix/Close");
    }
    QString lastRaceOf(const demo::Event& event)
    {
        const QJsonObject bothKinds{{"open_trials", true}, {"closed_trials", true}};
        return server.data(demo::organiser.email, "POST", QString("/trials/search/") + event.id, bothKinds)
            .toArray()
            .last()["id"]
            .toString();
    }
    QString rowOf(const demo::Account& account)
    {
        return "PU," + server.data(account.email, "GET", "/users/me")["id"].toString();
    }
    /// What the screen would send if its button were reached some other way, such as the unsaved-results
    /// prompt or a tap that beats the layout. The trophies read that comes first blocks, so it is in at once.
    void distributeAnyway()
    {
        // The results screen must be open, as what the search finds is used at once.
        scenes().find<VelkUITrialUsersList>(ObjectNames::TRIAL_RESULTS_MANAGER)->ButtonValider();
    }
    /// The same for the notification of the participants.
    void notifyAnyway()
    {
        // Here it is the participants screen that must be open.
        scenes()
            .find<VelkUITrialUserParticipantList>(ObjectNames::TRIAL_PARTICIPANTS_MANAGER)
            ->ButtonValider();
    }
    // Both arrows must agree. Waiting for them to be unavailable succeeds at once if they have not
    // come into play yet, so callers first hold the races back or let the app become idle;
    // otherwise the check could pass just before the arrows turn on.
    void expectRaceArrows(bool available)
    {
        waitUntil(available ? "the race arrows" : "the race arrows to go unavailable", [&] {
            return item("PreviousRace")->isEnabled() == available &&
                   item("NextRace")->isEnabled() == available;
        });
    }
    // Looks at this moment only, without waiting. A distribution starts by reading the trophies
    // and then sends a PATCH, so neither may have been recorded since the requests were last
    // cleared, and neither outcome popup may be up.
    void expectNothingDistributed()
    {
        EXPECT_THAT(server.requests("GET", "/trials/trophies/"), testing::IsEmpty());
        EXPECT_THAT(server.requests("PATCH", "/trials/results"), testing::IsEmpty());
        EXPECT_FALSE(shown("PanelDistributionReussie") || shown("PanelDistributionImpossible2"));
    }
};

TEST_F(Trials, ATrialIsFoundByItsCodeAndJoined)
{
    launchSignedIn(demo::newcomer.email);
    wait("TrophyList");
    // A list that could not be read says so, not that there is no event; a lost one is read again.
    expectFailures({.method = "POST",
                    .path = "/trials/search",
                    .act =
                        [&] {
                            tap("ImageMenu");
                            tap("MenuTrials");
                        },
                    .lost = [&] { wait("NoConnexion"); },
                    .popup = "NotRead",
                    .checks = [&] { expectHidden("NoTrial"); },
                    .picture = "trial-list-not-read-",
                    .close =
                        [&] {
                            // Once the popup is closed, the empty list still says why, and reads again.
                            tap("NotRead/Close");
                            expectShown("EventsNotRead");
                            picture("trial-list-not-read-closed");
                            tap("EventsNotRead/ReadAgain");
                            expectShown("TextDate");
                            expectHidden("EventsNotRead");
                            // Returns to the trophies, from where `act` opens the menu again for
                            // the next fault.
                            tap("ImageMenuTrialList");
                            tap("MenuTrophies");
                            wait("TrophyList");
                        }});
    // The walk ended with the lost request and its retry, which leaves the trial list open and
    // read.
    expectShown("TextDate");
    idle();
    picture("trial-list");
    // Each item's own rectangle starts from its own origin, so both are mapped to the scene before
    // they are compared.
    const auto place = [this](const QString& name) {
        const QQuickItem* shown = item(name);
        return shown->mapRectToScene(shown->boundingRect());
    };
    EXPECT_FALSE(place("tutoEvent").intersects(place("scrollViewObject"))) << "the hint covers no event";
    tap("tutoEvent");
    tap(of(demo::limitedEvent, "ButtonJeParticipe"));
    // The event's code in lower case finds no event, as the popup closed two steps below shows.
    type("codeBloc", QString(demo::limitedEvent.code).toLower());
    tap("panelCodeEvent/Confirm");
    tap("PanelNoEventWithThisCode/Close");

    // A search that was refused did not check the code, and does not call it wrong; a lost one has the
    // overlay.
    for (const auto& [mode, cause] : faultCauses) {
        SCOPED_TRACE(mode);
        server.fault("POST", "/trials/search", mode, Standin::always);
        type("codeHaut", demo::openEvent.code);
        if (cause == QString("lost")) {
            wait("NoConnexion");
            server.clearFaults();
            tap("ButtonRetry");
            // Nothing is skipped by leaving here, as the lost fault is the last of faultCauses.
            break;
        }
        tap("panelBouttonOk");
        expectCause("CodeNotChecked", cause);
        expectHidden("PanelNoEventWithThisCode");
        picture(QString("trial-list-code-not-checked-") + mode);
        tap("CodeNotChecked/Close");
        // Cleared before the field is emptied, so that a search sent by the emptying does not meet
        // the fault. The next round then types the same code into an empty field.
        server.clearFaults();
        type("codeHaut", "");
    }
    idle();
    type("codeHaut", demo::openEvent.code);
    expectShown("panelButtonCroix");
    idle();
    // The search has narrowed the list to the one event that has this code.
    EXPECT_EQ(item("scrollViewObject")->property("count"), 1);
    tap(of(demo::openEvent, "ButtonJeParticipe"));
    choose("genderfield", 1);
    type("birthdayfield", "01021990");
    type("bibfield", "314");
    tap("ButtonConfirmer");
    expectText("NumeroParticipant", "314");
    tap("PanelEnregistrementReussi/Close");
    expectText(of(demo::openEvent, "ButtonJeParticipe"), "Je participe déjà");
}

TEST_F(Trials, ACodeTypedDuringASearchIsSearchedOnceAfterIt)
{
    openMenuItem(demo::newcomer, "MenuTrials");
    tap("tutoEvent");
    idle();
    // Opening the screen searches too; those requests are dropped so that only the typed codes are
    // counted.
    server.clearRequests();
    // The search for LOI stays unanswered while RE is typed after it. Once it is released, one
    // more search must follow, for LOIRE: none for LOIR in between, and none sent while the first
    // was still out.
    server.hold("POST", "/trials/search");
    type("codeHaut", "LOI");
    typeKeys("RE");
    server.clearFaults();
    idle();
    QStringList codes;
    for (const Standin::Request& search : server.requests("POST", "/trials/search"))
        codes << search.json()["code"].toString();
    EXPECT_EQ(codes, QStringList({"LOI", "LOIRE"}));
}

TEST_F(Trials, TypedTimesSurviveFailuresAndReachTheWinner)
{
    const QString winner = rowOf(demo::runner) + "/InputFieldScore1";
    openResults(demo::raceDay);
    // The colour is taken before the field is touched and again after a tap on it and a sort by
    // bib, which shows that the field is still marked once the rows have been put in order.
    const auto placeholderColour = [this, &winner] {
        return item(winner)->property("placeholderColor").value<QColor>().name();
    };
    const QString untouched = placeholderColour();
    tap(winner);
    tap("FiltreDossard");
    EXPECT_NE(placeholderColour(), untouched);
    // Each line break ends one field's entry, so the three times go to three rows. The first,
    // 0035, is read as hours and minutes and shows as 00:35:00.
    type(winner, "0035\n0070\n003612\n");
    expectText(winner, "00:35:00");
    picture("results-typing");

    server.fault("PATCH", "/trials/results", "refuse");
    tap("ButtonValider");
    tap("PanelEchecDeDistribution/Close");
    tap("ButtonValider");
    expectText("TxtDetail", "2 trophées vont être distribués aux participants");
    picture("results-preview");
    // The preview and the distribution itself are sent by the same PATCH. The refusal set earlier
    // therefore struck the preview, while this drop, set once the preview is up, strikes the
    // confirmed distribution. The overlay's retry must then carry it through without the times
    // being typed again.
    server.fault("PATCH", "/trials/results", "drop");
    tap("PanelDistributionReussie/Confirm");
    wait("NoConnexion");
    EXPECT_FALSE(shown("PanelDistributionEnCours") || shown("PanelDistributionDone"));
    tap("ButtonRetry");
    tap("PanelDistributionDone/Close");
    expectText(winner, "1er / 00:35:00");
    expectShown(rowOf(demo::runner) + "/Medailledistribuee");
    picture("results-distributed");

    // The same results sent a second time must not cancel the trophies already given.
    tap("ButtonValider");
    expectText("TxtNbreTropheesSupprimes", "Aucun trophée ne sera annulé");
    // Signing in as the winner shows that the trophy arrived: the app opens on its award.
    launchSignedIn(demo::runner.email);
    wait("Remise");
}

TEST_F(Trials, AnUnpaidDistributionIsToldBeforeTheParticipantsAreAskedFor)
{
    openOwn(demo::unpaidEvent, "PanelResultats");
    expectShown("PanelNoPayment");
    expectHidden("Panel3Choix");
    expectShown("Footer");
    picture("results-unpaid");
    expectRequest("GET", "/users/forResults");
    // Keeping the last two parts of each path drops what comes before them, so the list can be
    // compared as it stands. It must hold the status first and the participants second, each read
    // once; the wait above makes sure that the second has been sent.
    QStringList reads;
    for (const Standin::Request& request : server.requests("GET"))
        if (request.path.endsWith("/results/status") || request.path.endsWith("/users/forResults"))
            reads << request.path.section('/', -2);
    EXPECT_EQ(reads, (QStringList{"results/status", "users/forResults"}));
}

TEST_F(Trials, AnUnpaidEventDistributesNothingWhicheverWayItsResultsAreOpened)
{
    const demo::Event& unpaid = demo::unpaidEvent;
    // The ways differ in the screen that comes before the results, and so in what the app has
    // already read about the event. Each must end at the same notice.
    const Way ways[]{
        {"own events", [&] { openOwn(unpaid, "PanelResultats"); }},
        {"events list", [&] { openByCode(demo::organiser, unpaid, "PanelResultats"); }},
        {"participants tab",
         [&] {
             openByCode(demo::organiser, unpaid, "PanelParticipants");
             tap("ButtonResultats");
         }},
        {"medals tab",
         [&] {
             openOwn(unpaid, "PanelMedailles");
             tap("ButtonResultats");
         }},
        {"event hub",
         [&] {
             openOwn(unpaid, "ButtonModifier");
             tap("PanelDistribution");
         }},
    };
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        // The previous way read the participants as well, and its request would satisfy the wait
        // below too early.
        server.clearRequests();
        open();
        expectShown("PanelNoPayment");
        expectRequest("GET", "/users/forResults");
        idle();
        // The screens on the way read trophies of their own.
        server.clearRequests();
        picture(QString("results-unpaid-") + QString(way).replace(' ', '-'));
        EXPECT_FALSE(shown("Panel3Choix"));
        EXPECT_FALSE(shown("ButtonValider") && item("ButtonValider")->isEnabled());
        // A typed result makes Back ask about unsaved results. As nothing can be distributed, the
        // prompt may not offer to confirm, only to cancel or leave.
        type("InputFieldScore1", "0101");
        tap("Back");
        expectShown("PanelSavePerfomances");
        EXPECT_FALSE(shown("PanelSavePerfomances/Confirm"));
        tap("PanelSavePerfomances/Cancel");
        distributeAnyway();
        expectShown("PanelNoPayment");
        expectNothingDistributed();
    }
}

// The races of an unpaid event show their participants as anyone's do; only the distribution stays shut.
// From her own events the organiser meets the notice to pay for it, and no race.
TEST_F(Trials, AnUnpaidEventShowsItsRacesAndTheirParticipantsButToItsOrganiserFromHerOwnEvents)
{
    const demo::Event& unpaid = demo::unpaidRaceEvent;
    const Way ownWays[]{
        {"own events", [&] { openOwn(unpaid, "PanelResultats"); }},
        {"own events, payment checked again",
         [&] {
             // The refusal strikes once, so the first check of the payment fails and CheckAgain
             // gets the real answer.
             server.fault("GET", "/results/status", "refuse");
             openOwn(unpaid, "PanelResultats");
             tap("CheckAgain");
         }},
    };
    for (const auto& [way, open] : ownWays) {
        SCOPED_TRACE(way);
        server.clearRequests();
        open();
        expectShown("PanelNoPayment");
        idle();
        // The comma with its space is replaced first, which gives
        // "own-events-payment-checked-again". Replacing the spaces first would leave the comma in
        // the name.
        picture(QString("results-unpaid-races-") + QString(way).replace(", ", "-").replace(' ', '-'));
        // Whether the item is shown is asked first, as the name of the race can only be read from
        // one that is there.
        EXPECT_FALSE(shown("TrialChilds") && text("TrialChilds") == "Découverte") << "no race is shown";
        expectRaceArrows(false);
        EXPECT_FALSE(shown("Panel3Choix"));
        distributeAnyway();
        expectNothingDistributed();
    }

    // Reached through the list of events taken part in, the same organiser does see the races. The
    // count of three and the first race's name show that the participants belong to a race and not
    // to the event as a whole.
    const Way ways[]{
        {"events list", [&] { openByCode(demo::organiser, unpaid, "PanelResultats"); }},
        {"participants tab",
         [&] {
             openByCode(demo::organiser, unpaid, "PanelParticipants");
             tap("ButtonResultats");
         }},
        {"medals tab",
         [&] {
             openByCode(demo::organiser, unpaid, "PanelMedailles");
             tap("ButtonResultats");
         }},
        {"events list, payment checked again",
         [&] {
             server.fault("GET", "/results/status", "refuse");
             openByCode(demo::organiser, unpaid, "PanelResultats");
             tap("CheckAgain");
         }},
    };
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        open();
        expectShown("PanelNoPayment");
        expectText("TrialChilds", "Découverte");
        expectText("ButtonResultats", "Résultats (3)");
        expectRaceArrows(true);
        idle();
        picture(QString("results-unpaid-races-") + QString(way).replace(", ", "-").replace(' ', '-'));
        EXPECT_FALSE(shown("Panel3Choix") || (shown("ButtonValider") && item("ButtonValider")->isEnabled()));
        // Changing race must not lift the block: the notice stays and the distribution remains
        // shut on the second race too.
        tap("NextRace");
        expectText("TrialChilds", "Élite");
        expectText("ButtonResultats", "Résultats (3)");
        expectShown("PanelNoPayment");
        EXPECT_FALSE(shown("Panel3Choix") || (shown("ButtonValider") && item("ButtonValider")->isEnabled()));
        // Opening through the medals tab may read trophies, so what came before is dropped and
        // only the attempt below is judged.
        server.clearRequests();
        distributeAnyway();
        expectNothingDistributed();
    }
}

TEST_F(Trials, AStatusLostWithTheParticipantsIsReadAgainByTheRetry)
{
    // The HTTP client sends a dropped read again by itself, so both faults stay on until they are
    // cleared; a single drop might never be noticed by the app.
    server.fault("GET", "/results/status", "drop", Standin::always);
    server.fault("GET", "/users/forResults", "drop", Standin::always);
    openOwn(demo::unpaidEvent, "PanelResultats");
    wait("NoConnexion");
    idle();
    distributeAnyway();
    server.clearFaults();
    tap("ButtonRetry");
    expectShown("PanelNoPayment");
    expectRequest("GET", "/users/forResults");
    EXPECT_FALSE(shown("Panel3Choix"));
    // The requests have not been cleared since the start, so the check that follows also covers
    // the attempt made under the overlay.
    distributeAnyway();
    expectNothingDistributed();
}

TEST_F(Trials, WhileTheRacesLoadTheScreensSayItAndActOnNoRace)
{
    const QString races = QString("/trials/search/") + demo::multiRaceEvent.id;
    // Held requests stay unanswered until clearFaults, which keeps the screen in its loading state
    // for as long as the checks need.
    server.hold("POST", races, Standin::always);
    openOwn(demo::multiRaceEvent, "PanelResultats");
    expectShown("loadingCircle");
    expectRaceArrows(false);
    picture("results-races-loading");
    EXPECT_FALSE(item("ButtonValider")->isEnabled());
    distributeAnyway();
    expectNothingDistributed();
    EXPECT_FALSE(shown("BoutonAide") || shown("Panel3Choix"));
    server.clearFaults();
    expectShown("Panel3Choix");
    tap("noDemand");
    tap("Panel3Choix/Close");
    expectHidden("loadingCircle");
    expectRaceArrows(true);
    tap("ButtonValider");
    expectShown("PanelDistributionReussie");
    // The trophies must be asked for by the id of the race shown. The event's own id in the path
    // would mean that the distribution acted on the event as a whole.
    EXPECT_FALSE(expectRequest("GET", "/trials/trophies/").path.contains(demo::multiRaceEvent.id));

    tap("PanelDistributionReussie/Cancel");
    // Changing tab reads the races again, so they are held once more to see the participants
    // screen while it loads.
    server.hold("POST", races, Standin::always);
    tap("ButtonParticipants");
    expectShown("loadingCircle");
    expectHidden("ButtonAvertir");
    expectRaceArrows(false);
    picture("participants-races-loading");
    server.clearFaults();
    expectText("ButtonParticipants", "Participants (6)");
    expectRaceArrows(true);

    const QString participants = QString("/trials/users/") + demo::raceDay.id;
    server.hold("GET", participants, Standin::always);
    openOwn(demo::raceDay, "PanelParticipants");
    EXPECT_FALSE(item("ButtonAvertir")->isEnabled());
    // Reading the participants and notifying them share one path and differ by method. With the
    // read held, a notification would have no list to send, so no POST to that path may have been
    // recorded by the end.
    notifyAnyway();
    server.clearFaults();
    expectText("ButtonParticipants", "Participants (8)");
    EXPECT_THAT(server.requests("POST", participants), testing::IsEmpty());

    // The statistics screen has a loading state of its own: the place of the race's name says that
    // it is loading, and then names the sum of the races.
    server.hold("POST", races, Standin::always);
    openOwn(demo::multiRaceEvent, "ButtonCommuniquer");
    expectShown("loadingCircle");
    expectTranslation("TrialChilds", "Loading");
    expectRaceArrows(false);
    picture("statistics-races-loading");
    server.clearFaults();
    expectTranslation("TrialChilds", "BandAllTrials");
    expectRaceArrows(true);
}

TEST_F(Trials, WithoutAKnownRaceNothingActsOnTheEventAndTheTabsKeepTheRaceAsked)
{
    const QString races = QString("/trials/search/") + demo::multiRaceEvent.id;
    // Unlike a hold, a refusal ends the loading: the circle goes, yet no race is known and the
    // button must stay out of play.
    server.fault("POST", races, "refuse", Standin::always);
    openOwn(demo::multiRaceEvent, "PanelResultats");
    expectHidden("loadingCircle");
    EXPECT_FALSE(item("ButtonValider")->isEnabled());
    distributeAnyway();
    expectNothingDistributed();
    server.clearFaults();

    openResults(demo::multiRaceEvent);
    tap("NextRace");
    // The panel is offered again for the newly chosen race, and must be closed before the tabs can
    // be tapped.
    tap("Panel3Choix/Close");
    const QString secondRace = text("TrialChilds");
    tap("ButtonParticipants");
    expectText("TrialChilds", secondRace);
    // The results tab is left again while its races are still on their way. The late answer must
    // not put the first race in place of the one the user had chosen.
    server.hold("POST", races);
    tap("ButtonResultats");
    expectShown("loadingCircle");
    tap("ButtonParticipants");
    server.clearFaults();
    expectText("TrialChilds", secondRace);
}

TEST_F(Trials, APaymentThatCouldNotBeCheckedSaysSoAndIsCheckedAgainInPlace)
{
    for (const char* mode : {"refuse", "500"}) {
        SCOPED_TRACE(mode);
        server.fault("GET", "/results/status", mode);
        openOwn(demo::unpaidEvent, "PanelResultats");
        expectShown("PaymentNotChecked");
        expectRequest("GET", "/users/forResults");
        idle();
        picture(QString("results-payment-not-checked-") + mode);
        // A check that failed says only that. It must not be shown as a failed distribution or as
        // an unpaid event, nor may it offer the ways to provide results as if the event were paid.
        EXPECT_FALSE(shown("PanelEchecDeDistribution") || shown("PanelNoPayment") || shown("Panel3Choix"));
        EXPECT_FALSE(item("ButtonValider")->isEnabled());
        distributeAnyway();
        expectNothingDistributed();
        // The fault struck once, so this check gets through, and the notice changes from unchecked
        // to unpaid on the same screen.
        tap("CheckAgain");
        expectShown("PanelNoPayment");
        expectHidden("PaymentNotChecked");
        EXPECT_FALSE(item("ButtonValider")->isEnabled());
    }
}

// Once the payment is known, the ways to provide results are offered over an untouched list only.
TEST_F(Trials, APaymentCheckedAgainOffersTheWaysToProvideResultsUntilOneIsTyped)
{
    openOwn(demo::raceDay, "PanelResultats");
    tap("Panel3Choix/Close");
    // With the mark taken away after a normal opening, the payment can be learned only from the
    // status, whose first read is refused in each round below.
    VelkTrialsManager::Instance().CurrentTrial->result_distribution_enabled = false;
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "untouched");
        server.fault("GET", "/results/status", "refuse");
        open("TrialUserList_NEW");
        expectShown("PaymentNotChecked");
        EXPECT_FALSE(shown("Panel3Choix"));
        if (typed)
            type("InputFieldScore1", "0035");
        tap("CheckAgain");
        expectHidden("PaymentNotChecked");
        // The panel may come a little after the notice goes, so the app must be quiet before its
        // absence means anything.
        idle();
        EXPECT_EQ(shown("Panel3Choix"), !typed);
        if (typed) {
            picture("results-checked-again-typed");
            // The entry 0035 has survived the new check and shows in its full form.
            expectText("InputFieldScore1", "00:35:00");
        } else {
            tap("Panel3Choix/Close");
        }
    }
}

/// The stand-in marks every paid event so; a back end may leave the mark to the status alone.
TEST_F(Trials, AnEventWhosePaymentIsCheckedAgainReadsItsRacesThen)
{
    openResults(demo::multiRaceEvent);
    VelkTrialsManager::Instance().CurrentTrial->result_distribution_enabled = false;
    server.fault("GET", "/results/status", "refuse");
    // The first opening read the races already; without this the check for no race search would
    // see that request.
    server.clearRequests();
    open("TrialUserList_NEW");
    expectShown("PaymentNotChecked");
    idle();
    EXPECT_THAT(server.requests("POST", "/trials/search/"), testing::IsEmpty());
    expectRaceArrows(false);
    tap("CheckAgain");
    expectHidden("PaymentNotChecked");
    // The races are read only once the payment is known. The arrows coming into play show that
    // they arrived, and the distribution below that they can be acted on.
    expectRaceArrows(true);
    expectHidden("loadingCircle");
    tap("ButtonValider");
    expectShown("PanelDistributionReussie");
}

TEST_F(Trials, ReadsTooLateForTheDistributionAreALostConnectionAndTheRetryReadsThem)
{
    // The request is taken but its answer does not come, unlike a drop. The app must give up
    // waiting and treat the read as a lost connection, not as a payment that is known or refused.
    server.hold("GET", "/results/status");
    openOwn(demo::unpaidEvent, "PanelResultats");
    wait("NoConnexion");
    EXPECT_FALSE(shown("Panel3Choix") || shown("PanelNoPayment"));
    server.clearFaults();
    tap("ButtonRetry");
    expectShown("PanelNoPayment");
    EXPECT_FALSE(shown("Panel3Choix"));

    // The same again for the trophies, which are read when the distribution is asked for. A late
    // answer may not be shown as a race without trophies.
    openResults(demo::raceDay);
    server.hold("GET", "/trials/trophies/");
    tap("ButtonValider");
    wait("NoConnexion");
    EXPECT_FALSE(shown("PanelDistributionImpossible2") || shown("PanelEchecDeDistribution"));
    server.clearFaults();
    tap("ButtonRetry");
    expectShown("PanelDistributionReussie");
}

TEST_F(Trials, TrophiesThatCouldNotBeReadAreNoTrialWithoutTrophies)
{
    openResults(demo::raceDay);
    // Both modes must be told as a refusal. Taking either for a list without trophies would blame
    // the event for a read that failed.
    for (const char* mode : {"refuse", "empty"}) {
        SCOPED_TRACE(mode);
        server.fault("GET", "/trials/trophies/", mode);
        tap("ButtonValider");
        expectCause("PanelEchecDeDistribution", "refused");
        EXPECT_FALSE(shown("PanelDistributionImpossible2"));
        EXPECT_THAT(server.requests("PATCH", "/trials/results"), testing::IsEmpty());
        tap("PanelEchecDeDistribution/Close");
    }
    tap("ButtonValider");
    expectShown("PanelDistributionReussie");
}

/// Until a list is in, whole, what would send it is out of play, and goes once the list has been read again.
TEST_F(Trials, ListsThatCouldNotBeReadSaySoAndAreReadAgainInPlace)
{
    const auto notify = [&] {
        tap("ButtonAvertir");
        expectShown("AvertissementReussi");
    };
    const auto distribute = [&] {
        tap("ButtonValider");
        tap("PanelDistributionReussie/Confirm");
        expectShown("PanelDistributionDone");
    };
    // One row for each list that can fail to be read. Each row names the request to refuse, the
    // notice it must lead to, and the action that may not send the list until it is in.
    const struct {
        const char* what;
        QString method;
        QString path;
        std::function<void()> open;
        /// What says it: in place of the list, or under what was read of it.
        QString state;
        const char* says;
        // The tab's text with its count, once the list has been read again.
        QString then;
        /// The action that sends the list, what it sends ("METHOD path") and the key under which the list
        /// goes; `act` carries it out, where the viewer is offered it.
        QString action;
        QString sent;
        QString list;
        std::function<void()> act;
    } cases[]{
        {"participants", "GET", QString("/trials/users/") + demo::raceDay.id,
         [&] { openOwn(demo::raceDay, "PanelParticipants"); }, "TrialNotRead",
         "Les participants n’ont pas pu être lus.", "Participants (8)", "ButtonAvertir",
         "POST /trials/users/", "users", notify},
        {"results", "GET", "/users/forResults", [&] { openResults(demo::raceDay); }, "TrialNotRead",
         "Les résultats n’ont pas pu être lus.", "Résultats (10)", "ButtonValider", "PATCH /trials/results",
         "scores", distribute},
        {"teams", "GET", "/trials/teams",
         [&] {
             // Only the teams are refused here, so the results do open. The popup about the teams
             // and the offer to provide results must be closed before the notice under the list
             // can be acted on.
             openOwn(demo::teamEvent, "PanelResultats");
             tap("TeamsNotRead/Close");
             tap("noDemand");
             tap("Panel3Choix/Close");
         },
         "TrialNotReadWhole", "Toutes les équipes n’ont pas pu être lues : la liste est incomplète.",
         "Résultats (3)", "ButtonValider", "PATCH /trials/results", "scores", distribute},
        {"races",
         "POST",
         QString("/trials/search/") + demo::multiRaceEvent.id,
         [&] { openOwn(demo::multiRaceEvent, "PanelParticipants"); },
         "TrialNotRead",
         "Les épreuves de l’événement n’ont pas pu être lues.",
         "Participants (6)",
         "ButtonAvertir",
         "POST /trials/users/",
         "users",
         {}},
    };
    for (const auto& [what, method, path, open, state, says, then, action, sent, list, act] : cases) {
        SCOPED_TRACE(what);
        // A row that has an `act` notifies or distributes at its end. Starting afresh brings back
        // the data that the counts in `then` rely on, and empties the recorded requests that the
        // checks below look through.
        server.reset();
        server.fault(method, path, "refuse");
        open();
        expectTextContains(state, says);
        picture(QString("trial-") + what + "-not-read");
        // The races row leaves `act` unset, because without races its button is not there to be
        // examined. That row still checks that nothing is sent and that the list can be read
        // again.
        if (act) {
            EXPECT_FALSE(item(action)->isEnabled());
            EXPECT_LT(item(action)->opacity(), 1);
        }
        // The button is out of play, so the action is called directly on the screen that owns it,
        // to show that the block does not rest on the button alone.
        QString(action) == "ButtonValider" ? distributeAnyway() : notifyAnyway();
        idle();
        // The text is cut at the space: "POST /trials/users/" gives the method POST and the path
        // /trials/users/.
        EXPECT_THAT(server.requests(sent.section(' ', 0, 0), sent.section(' ', 1)), testing::IsEmpty());

        tap(state + "/ReadAgain");
        expectText(QString(action) == "ButtonValider" ? "ButtonResultats" : "ButtonParticipants", then);
        expectHidden(state);
        if (!act)
            continue;
        act();
        const auto requests = server.requests(sent.section(' ', 0, 0), sent.section(' ', 1));
        // Without at least one request the loop below would check nothing and pass. A distribution
        // sends two, the preview and the confirmed one, and neither may carry an empty list.
        ASSERT_THAT(requests, testing::Not(testing::IsEmpty()));
        for (const auto& request : requests)
            EXPECT_THAT(QJsonDocument::fromJson(request.body.toUtf8())[list].toArray(),
                        testing::Not(testing::IsEmpty()));
    }
}

/// A covered scene takes no taps, yet its controls keep the look of what they would do.
TEST_F(Trials, UnderTheConnectionOverlayAControlOutOfPlayStillLooksIt)
{
    server.fault("GET", "/users/forResults", "drop", Standin::always);
    openOwn(demo::raceDay, "PanelResultats");
    wait("NoConnexion");
    picture("results-not-read-overlay");
    EXPECT_FALSE(item("ButtonValider")->isEnabled());
    EXPECT_LT(item("ButtonValider")->opacity(), 1);
    // The help button keeps its full opacity under the same overlay, so the fainter look of
    // ButtonValider comes from its own state and not from being covered.
    EXPECT_EQ(item("BoutonAide")->opacity(), 1);
    server.clearFaults();
    tap("ButtonRetry");
    tap("noDemand");
    tap("Panel3Choix/Close");
    expectText("ButtonResultats", "Résultats (10)");
    EXPECT_EQ(item("ButtonValider")->opacity(), 1);
}

TEST_F(Trials, LeavingWhileThePreviewIsOnItsWayLeavesItBehind)
{
    openResults(demo::raceDay);
    type("InputFieldScore1", "0035");
    // The PATCH held here is the preview. Since a time has been typed, Back then raises the
    // question about unsaved results while the answer is still out.
    server.hold("PATCH", "/trials/results");
    tap("ButtonValider");
    tap("Back");
    expectShown("PanelSavePerfomances");
    server.clearFaults();
    // The late preview arrives now. It must neither open over the question nor replace it.
    idle();
    picture("results-left-during-preview");
    EXPECT_FALSE(shown("PanelDistributionReussie"));
    expectShown("PanelSavePerfomances");
    // Confirming from the question asks for a preview again, and this one is shown.
    tap("PanelSavePerfomances/Confirm");
    expectShown("PanelDistributionReussie");
    EXPECT_FALSE(shown("PanelSavePerfomances"));
}

TEST_F(Trials, UnsavedResultsGuardRacesTabsAndBack)
{
    openResults(demo::multiRaceEvent);
    const QString firstRace = text("TrialChilds");
    // A field that is tapped but left empty is no unsaved result, so the race changes without a
    // question and can be changed back.
    tap("InputFieldScore1");
    tap("NextRace");
    tap("Panel3Choix/Close");
    tap("PreviousRace");
    expectText("TrialChilds", firstRace);

    type("InputFieldScore1", "0101");
    // Each way out must ask, and Cancel must leave the user on the same race with the entry in
    // place. The text checked after the loop, 01:01:00 from 0101, has been through all four.
    for (const char* wayOut : {"NextRace", "ButtonParticipants", "PanelMedailles", "Back"}) {
        tap(wayOut);
        expectShown("PanelSavePerfomances");
        picture("results-unsaved");
        tap("PanelSavePerfomances/Cancel");
    }
    expectText("InputFieldScore1", "01:01:00");
    tap("BoutonAide");
    tap("option2");
    tap("Panel3Choix/Confirm");
    tap("PanelExcel/Confirm");
    tap("PanelEmailEnvoye/Close");
    // Asking for the spreadsheet by e-mail saves nothing on the screen, so Back still asks, and
    // Discard is needed to leave.
    tap("Back");
    tap("Discard");
    expectText("Title", "Mes Événements Publics");
    idle();
    picture("own-events");
}

TEST_F(Trials, TeamsAreRankedAsTeams)
{
    // A list that lacks the teams that could not be read says so; a lost read is made again.
    expectFailures({.method = "GET",
                    .path = "/trials/teams",
                    .act = [&] { openOwn(demo::teamEvent, "PanelResultats"); },
                    .lost =
                        [&] {
                            wait("NoConnexion");
                            // The overlay already tells of the lost read; the popup must not say
                            // it as well.
                            expectHidden("TeamsNotRead");
                        },
                    .popup = "TeamsNotRead",
                    .picture = "results-teams-not-read-",
                    .close = [&] { tap("TeamsNotRead/Close"); }});
    tap("noDemand");
    tap("Panel3Choix/Close");
    expectText("ButtonResultats", "Résultats (3)");
    expectHidden("TeamsNotRead");
    // Teams are given places and not times: 1 and 2 go to the first two rows, and the first shows
    // as "1er" once distributed.
    type("InputFieldScore1", "1\n2\n");
    tap("ButtonValider");
    tap("PanelDistributionReussie/Confirm");
    tap("PanelDistributionDone/Close");
    expectText("InputFieldScore1", "1er");
    picture("results-teams");

    // Where the results are closed to a viewer, the teams' places are too.
    server.data(demo::organiser.email, "PATCH", QString("/trials/update/") + demo::teamEvent.id,
                QJsonObject{{"results_status", 1}});
    openByCode(demo::newcomer, demo::teamEvent, "PanelResultats");
    expectText("ButtonResultats", "Résultats (3)");
    expectText("TextResultat", "Résultat non public");
    picture("results-teams-not-public");
}

TEST_F(Trials, AnEnglishListShowsBibNumbersInEnglishAndFindsThemSo)
{
    // Set before the launch that openOwn makes, so that the app starts in English.
    options.locale = "en-US";
    const QString runner = rowOf(demo::runner);
    openOwn(demo::raceDay, "PanelParticipants");
    const QString bib = text(runner + "/Numero");
    EXPECT_TRUE(bib.startsWith("No. ")) << qPrintable(bib);
    tap("PanelLoupeRecherche");
    // Typed in lower case, to show that the search does not heed case.
    type("searchZone", bib.toLower());
    expectShown(runner);
    // Leaving out the four characters of "No. " keeps the bare number. Written in the French way
    // it must find nothing, as the search goes by what the list shows.
    type("searchZone", "n°" + bib.mid(4));
    EXPECT_FALSE(shown(runner));
}

TEST_F(Trials, AnOrganiserManagesParticipantsAndOthersSeeOnlyTheirShare)
{
    const QString runner = rowOf(demo::runner);
    openOwn(demo::raceDay, "PanelParticipants");
    expectText("ButtonParticipants", "Participants (8)");
    // A change to a row that was not saved says why, and the row still offers it.
    struct Change {
        const char* path;
        const char* control;
        const char* popup;
        const char* picture;
    };
    const Change changes[] = {
        {"/trials/users/verify", "PanelCertifier", "NotCertified", "participants-not-certified-"},
        {"/hide/", "PanelOeil", "NotHidden", "participants-not-hidden-"},
    };
    // With no `lost` step given, a lost change is told by the same popup as a refused one, with
    // the other cause, and not by the connection overlay.
    for (const Change& change : changes) {
        expectFailures({.method = "PATCH",
                        .path = change.path,
                        .act = [&] { tap(change.control); },
                        .popup = change.popup,
                        .picture = change.picture,
                        .close =
                            [&] {
                                tap(QString(change.popup) + "/Close");
                                expectShown(change.control);
                                expectShown("ImageOeilOFF");
                            }});
    }
    tap("PanelCertifier");
    expectShown("PanelCertifie");
    // The name is noted before its row is hidden, to check at the end that another participant no
    // longer sees it first.
    const QString first = item("Prenom_Nom")->property("text").toString();
    tap("PanelOeil");
    expectShown("ImageOeilON");
    picture("participants");
    tap("PanelLoupeRecherche");
    // The bib as this run's language writes it.
    type("searchZone", bibText("8"));
    // The question is opened once, outside the walk. It stays open when a removal fails, so each
    // round only has to confirm it again.
    tap("PanelCroix");
    // A removal that was not done says why over the question; a lost one leaves it behind the overlay.
    expectFailures({.method = "DELETE",
                    .path = "/trials/users/",
                    .act = [&] { tap("PanelConfirmDeleteParticipant/Confirm"); },
                    .lost =
                        [&] {
                            expectScenes({"TrialUserParticipantList", "NoConnexion"});
                        },
                    .popup = "NotRemoved",
                    .picture = "participants-not-removed-",
                    .close =
                        [&] {
                            tap("NotRemoved/Close");
                            expectText("ButtonParticipants", "Participants (8)");
                        }});
    // The retry from the overlay has carried out the removal: eight less one.
    expectText("ButtonParticipants", "Participants (7)");
    // The list is narrowed by a search before the notification is sent, yet seven are told below.
    // The notification goes to the participants of the race and not to the rows that the search
    // leaves.
    type("searchZone", bibText("1"));
    // A notification that was not sent says why; a lost one is sent again from the overlay.
    expectFailures({.method = "POST",
                    .path = "/trials/users/",
                    .act = [&] { tap("ButtonAvertir"); },
                    .lost = [&] { wait("NoConnexion"); },
                    .popup = "NotNotified",
                    .picture = "participants-not-notified-",
                    .close = [&] { tap("NotNotified/Close"); }});
    expectText("TxtDetail", "7 participants ont bien été avertis.");

    openMenuItem(demo::runner, "MenuTrials");
    tap("tutoEvent");
    tap(of(demo::raceDay, "PanelParticipants"));
    // Of the eight, one was removed and one is hidden, which leaves six for another participant to
    // see. The hidden one still counted among the seven notified.
    expectText("ButtonParticipants", "Participants (6)");
    EXPECT_NE(text("Prenom_Nom"), first);
    EXPECT_FALSE(shown("ButtonAvertir") || shown("PanelOeil"));
    // A participant can still take their own row out, though the organiser's controls are gone.
    expectShown(runner + "/PanelCroix");
    tap("ButtonResultats");
    expectText("TextResultat", "Pas de résultat");
    EXPECT_FALSE(shown("InputFieldScore1"));
    picture("results-read-only");
}

TEST_F(Trials, StatisticsAreSummedOrPerRaceAndAnOwnEventIsDeleted)
{
    // Only the last race's statistics are lost, while those of the others arrive.
    server.fault("GET", "/trials/statistics/" + lastRaceOf(demo::multiRaceEvent), "drop", Standin::always);
    openOwn(demo::multiRaceEvent, "ButtonCommuniquer");
    wait("NoConnexion");
    idle();
    server.clearFaults();
    // What was read before the retry is dropped, so that the count of one below shows that only
    // the race that failed is read again.
    server.clearRequests();
    tap("ButtonRetry");
    expectText("TrialChilds", "Toutes les épreuves");
    // Summed, the races have 18 entrants; the single race that PreviousRace then reaches has 6.
    expectText("inscrits", "18");
    EXPECT_EQ(server.requests("GET", "/trials/statistics/").size(), 1);
    picture("statistics");
    tap("PreviousRace");
    expectText("inscrits", "6");
    expectText("distribuees", "0");

    tap("PanelReturn");
    // A deletion that was not done says why and keeps the row; a lost one is done from the overlay.
    expectFailures({.method = "DELETE",
                    .path = "/trials/delete/",
                    .act =
                        [&] {
                            tap(of(demo::typelessEvent, "PanelPoubelle"));
                            tap("PanelSupression/Confirm");
                        },
                    .lost = [&] { wait("NoConnexion"); },
                    .popup = "NotDeleted",
                    .picture = "own-event-not-deleted-",
                    .close = [&] { tap("NotDeleted/Close"); }});
    expectHidden(of(demo::typelessEvent, "PanelPoubelle"));
}

TEST_F(Trials, StatisticsThatCannotBeReadSayWhy)
{
    struct Case {
        const char* mode;
        const char* says;
    };
    const Case cases[] = {
        {"500", "Velkcup a refusé"}, {"refuse", "Velkcup a refusé"}, {"drop", "Connexion perdue"}};
    // One race that cannot be read is enough for the screen to say so, even though the others were
    // read.
    const QString lastRace = lastRaceOf(demo::multiRaceEvent);
    openMenuItem(demo::organiser, "MenuCreate");
    tap("PublicEvent");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A dropped read is sent again, so it stays dropped until the retry.
        const bool lost = c.mode == QString("drop");
        server.fault("GET", "/trials/statistics/" + lastRace, c.mode, lost ? Standin::always : 1);
        tap(of(demo::multiRaceEvent, "ButtonCommuniquer"));
        expectTextContains("StatsNotRead", c.says);
        picture(QString("statistics-") + c.mode);
        server.clearFaults();
        // A lost read is retried from the overlay that covers the screen, a refused one from the
        // screen's own button. Both must end with the whole sum of 18.
        tap(lost ? "ButtonRetry" : "Refresh");
        expectText("inscrits", "18");
        expectHidden("StatsNotRead");
        tap("PanelReturn");
    }
}

// The same helpers over the data set called "large", where one event has 5000 participants.
struct BigRace : Trials {
    BigRace() : Trials("large") {}
};

// Whichever page is open, the tabs keep their places.
TEST_F(BigRace, TabsShowCountsOfThousandsWholeAndStayInPlace)
{
    // Checks that the three tabs show their text whole, and returns their left and right edges as
    // text. The lists from two pages can then be compared in one step, and a difference names the
    // tab that moved.
    const auto expectWhole = [this](int width) {
        QStringList places;
        for (const char* tab : {"ButtonParticipants", "ButtonResultats", "PanelMedailles"}) {
            const QRectF place = drive::windowRect(item(tab));
            places << QString("%1 from %2 to %3").arg(tab).arg(place.left()).arg(place.right());
            const QQuickItem* label = item(tab)->property("contentItem").value<QQuickItem*>();
            EXPECT_FALSE(label->property("truncated").toBool()) << tab;
            // Nor shrunk to fit; on the narrowest phones, only a lone long word, and never under 11 points.
            const int drawn = label->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
            // Here `fontInfo` gives the size really drawn and `font` the size asked for. At widths
            // of 375 and 414 the text may not be drawn smaller than asked; at 320 it may shrink,
            // but not below 11.
            EXPECT_GE(drawn, width < 375 ? 11 : label->property("font").value<QFont>().pixelSize()) << tab;
        }
        return places;
    };
    for (const char* locale : {"fr-FR", "en-US"}) {
        for (const QSize size : {QSize(320, 568), QSize(375, 812), QSize(414, 736)}) {
            SCOPED_TRACE(QString("%1 %2").arg(locale).arg(size.width()).toStdString());
            // Language and size take effect with the launch that openOwn makes, so they are set
            // first in each round.
            options.locale = locale;
            options.size = size;
            openOwn(demo::hugeEvent, "PanelParticipants");
            expectTextContains("ButtonParticipants", "5000");
            const QStringList places = expectWhole(size.width());
            tap("ButtonResultats");
            expectTextContains("ButtonResultats", "5000");
            // The edges measured on the participants page must be the same on the results page,
            // though another tab is now the open one.
            EXPECT_EQ(expectWhole(size.width()), places);
        }
    }
}

TEST_F(BigRace, ATypedResultSurvivesScrollingSortingAndSearching)
{
    openResults(demo::hugeEvent);
    expectText("ButtonResultats", "Résultats (5000)");
    // Whose result it is, noted while the row is still the first. After the sort and the search,
    // the name shows that the time stayed with its participant and not with a position in the
    // list.
    const QString name = text("TextParticipantName");
    type("InputFieldScore1", "0241");
    // Scrolls far enough to carry the first row out of sight, so the typed time must outlive the
    // row's own item.
    item("scrollViewObject")->setProperty("contentY", 100'000);
    tap("FiltreDossard");
    tap("PanelLoupeRecherche");
    // The search also goes by result: 0241 was typed and reads 02:41:00, which no other of the
    // 5000 rows matches.
    type("searchZone", "02:41");
    expectText("TextParticipantName", name);
    expectText("InputFieldScore1", "02:41:00");
    EXPECT_EQ(item("scrollViewObject")->property("count"), 1);
}

} // namespace
} // namespace velk::test
