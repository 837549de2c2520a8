/*
 * Takes an event through the wizard's sections and checks what the screens show, which requests go
 * out and what wizard() holds afterwards. Most tests begin with edit, which ends on the hub;
 * saveTo then taps BoutonOK and expects the hub, or the scene it is given. Faults and holds are
 * set before the action whose request they should meet, and each is used up by the requests it
 * hits. Two tests call wizard().save directly, to overlap saves in a way that taps could not
 * control.
 */
#include "journeys/wizard/WizardJourney.h"

#include "platform/device/Clock.h"

namespace velk::test {
namespace {

using Wizard = WizardJourney;

TEST_F(Wizard, EverySectionIsSavedAndReadsBackAfterTheLaunch)
{
    edit(demo::draftEvent);
    picture("hub");
    tap("PanelDesignation");
    // One letter is too short a name: BoutonOK stays on the section with a message, and the longer
    // name then replaces it.
    type("eventName", "C");
    tap("BoutonOK");
    expectText("PanelLigneIncorrect", "Le nom de votre événement est trop court.");
    picture("designation");
    type("eventName", "Corrida de Noël");
    saveTo();

    tap("PanelAdresse");
    type("city", "Nantes");
    // The longitude is typed with a decimal comma and has to come back as the number -1.55 at the
    // end.
    type("longitude", "-1,55");
    picture("address");
    saveTo();
    tap("PanelSponsor");
    type("sponsorName", "Maison Ravel");
    picture("sponsor");
    saveTo();
    tap("PanelCG");
    type("linkCG", "https://example.org/terms");
    saveTo();
    tap("PanelDistributionMethod");
    tap("SwitchOff");
    type("ResultText", "Finisher");
    picture("method");
    saveTo();

    // A form that could not read the types says so, where only the trial's own type is offered.
    expectFailures({.method = "GET",
                    .path = "/trials/types",
                    .act = [&] { tap("PanelEpreuves"); },
                    .popup = "TypesNotRead",
                    .picture = "trial-form-types-not-read-",
                    .close =
                        [&] {
                            // Back returns to the hub, where act finds the PanelEpreuves tile
                            // again for the next failure.
                            tap("Back");
                            expectScenes({"TrialCreate"});
                        }});
    tap("PanelEpreuves");
    idle();
    expectHidden("TypesNotRead");
    choose("dropdownTrialType", 1);
    type("trialTypeName", "Chrono");
    choose("dropdownResultType", 1);
    // The format xx.x is refused and x.xx accepted. The accepted one is read back below as F2, for
    // two digits after the point.
    type("trialResultFormat", "xx.x");
    tap("BoutonOK");
    tap("PanelFormatIncorrect/Close");
    picture("trial-form");
    type("trialResultFormat", "x.xx");
    tap("PanelInscriptions");
    tap("info2RequestedOff");
    expectShown("info2On");
    tap("bibRequestedOn");
    expectShown("bibOff");
    // Requesting a field turns its use on, and ending its use drops the request. Here info1 goes
    // from unused to requested and used, then back to neither, so a field that is not used cannot
    // stay requested.
    tap("info1RequestedOff");
    tap("info1On");
    expectShown("info1RequestedOff");
    picture("registration-fields");
    // The registration fields belong to the trial form, so their OK leads back to that form; the
    // hub comes after the form's own save.
    saveTo("TrialCreateEpreuveNEW");
    tap("PanelType");
    picture("type-guide");
    tap("Back");
    saveTo();

    tap("PanelLancerEvent");
    expectTextContains("BlocEventMail", "prêt à être lancé et 2 mails");
    picture("launch");
    tap("BlocEventMail/Confirm");
    expectTextContains("BlocEventComplet", "2 mails viennent");

    // The event is opened again from the list, so the checks below compare what was stored and
    // read back, not what the forms still held.
    edit(demo::draftEvent);
    expectText("txtName", "Corrida de Noël");
    expectText("txtSponsor", "Maison Ravel");
    expectText("txtCG", "Présentes");
    expectShown("LaunchedTrialPanel");
    const VelkTrialsData& event = *wizard().currentTrial;
    EXPECT_EQ(event.gps_long, -1.55);
    EXPECT_EQ(event.trial_type.format, "F2");
    EXPECT_EQ(event.trial_automatic_label.result, "Finisher");
    EXPECT_TRUE(event.info_2_useful && event.info_2_requested);
    // The trial form is left for the registration fields and the type guide before its own save,
    // yet the new type must be created just once.
    EXPECT_EQ(server.requests("POST", "/trials/types/create").size(), 1);
}

TEST_F(Wizard, AFailedSaveIsRetriedWithoutDuplicatesAndLeavingAsksFirst)
{
    edit(demo::typelessEvent);
    tap("PanelSponsor");
    type("sponsorName", "Maison Ravel");
    tap("Back");
    picture("leave");
    tap("Cancel");

    // The two faults are used up in order: the first save is dropped, the first retry is refused
    // and the second retry goes through.
    server.fault("PATCH", "/trials/update/", "drop");
    server.fault("PATCH", "/trials/update/", "refuse");
    tap("BoutonOK");
    wait("TrialCreateSaveError");
    picture("save-error");
    // BoutonOK already sent the first PATCH, so the two retries are requests 2 and 3.
    for (const int attempts : {2, 3}) {
        tap("Confirm");
        expectRequest("PATCH", "/trials/update/", attempts);
    }
    expectScenes({"TrialCreate"});
    expectText("txtSponsor", "Maison Ravel");
    // The sponsor has a request of its own beside the event's PATCH. Three attempts at the save
    // must still create one sponsor, not three.
    EXPECT_EQ(server.requests("POST", "/sponsors/create").size(), 1);

    tap("PanelLancerEvent");
    tap("BlocEventIncomplet/Close");
    tap("PanelServicePlus");
    tap("medalOff");
    picture("service-plus");
    tap("Send");
    expectShown("PanelDemandSended");
    EXPECT_THAT(server.outbox().last().body.toStdString(),
                testing::HasSubstr("médailles:True\r\nCOMMENTAIRES:"));
}

TEST_F(Wizard, SplittingThenDeletingDownToOneKeepsTheSurvivorAndTheCode)
{
    edit(demo::draftEvent);
    tap("PanelEpreuves");
    // Splitting stores two trials. One failed POST and two that succeed make the 3 requests
    // expected below; a retry that sent a stored trial again would make more and leave a
    // duplicate.
    server.fault("POST", "/trials/create/new", "500");
    tap("panelPlus");
    tap("Confirm");
    tap("PT,1");
    EXPECT_EQ(server.requests("POST", "/trials/create/new").size(), 3);
    type("trialName", "Semi");
    saveTo("TrialCreateListeEpreuves");
    tap("Duplicate");
    // Index 1 is the second trial, Semi, as the copy's name Semi-bis confirms.
    choose("epreuveToDuplicate", 1);
    tap("PanelDuplication/Confirm");
    expectText("PT,2", "Semi-bis");
    picture("event-trials");

    tap("PanelDustBin");
    server.fault("DELETE", "/trials/delete/", "refuse");
    tap("PT,0");
    tap("PanelEchecCreation/Close");
    expectShown("PT,2");
    // The refused deletion left all three rows in place. This one succeeds and the rows are
    // numbered again, so Semi moves from PT,1 to PT,0.
    tap("PT,0");
    expectText("PT,0", "Semi");
    tap("PanelDustBin");
    // Going down to one trial also updates the event itself. When that PATCH is refused, Semi is
    // already gone and Semi-bis stands alone in the list; the next tap on it completes the change,
    // and txtTrials reads "Unique".
    server.fault("PATCH", demo::draftEvent.id, "refuse");
    tap("PT,0");
    tap("PanelEchecCreation/Close");
    expectText("PT,0", "Semi-bis");
    tap("PT,0");
    expectText("txtTrials", "Unique");

    edit(demo::draftEvent);
    // The survivor gives its name to the event, which keeps its own code and has no children left.
    EXPECT_EQ(wizard().currentTrial->name, "Semi-bis");
    EXPECT_EQ(wizard().currentTrial->code, demo::draftEvent.code);
    EXPECT_EQ(wizard().currentTrial->children_trials_count, 0);
}

// Each form that takes a photo opens its framing, which gives the form back, and the form the hub.
TEST_F(Wizard, PhotosAreFramedFromTheirForms)
{
    edit(demo::draftEvent);
    // The first entry names std::tuple so that the type of the list can be deduced; the second is
    // converted to it.
    for (const auto& [tile, form, framing] :
         {std::tuple{"PanelDesignation", "TrialCreateDesignation", "PhotoEventCadrage"},
          {"PanelSponsor", "TrialCreateSponsor", "PhotoSponsorCadrage"}}) {
        tap(tile);
        wait(form);
        tap("Photo");
        expectScenes({framing});
        tap("Back");
        expectScenes({form});
        tap("Back");
        expectScenes({"TrialCreate"});
    }
}

TEST_F(Wizard, OnlyAChangedDateIsConverted)
{
    edit(demo::draftEvent);
    // The time typed is local and the one sent is UTC. On 25 June, 10:30 is 08:30 UTC in Paris,
    // two hours ahead, and 14:30 UTC in New York, four hours behind.
    for (const auto& [zone, stored] : {std::pair{"Europe/Paris", "2030-06-25 08:30:00.000"},
                                       {"America/New_York", "2030-06-25 14:30:00.000"}}) {
        service<Clock>().setTimeZone(QTimeZone(zone));
        const QString opening = wizard().currentTrial->opening_date;
        tap("PanelDates");
        type("InputFieldEventDate", "25062030");
        type("InputFieldEventTime", "1030");
        // Entering the opening date without typing must not count as a change: its stored text is
        // compared with the one kept above.
        tap("InputFieldOpeningDate");
        picture("dates");
        saveTo();
        EXPECT_EQ(lastUpdate()["date"], stored);

        tap("PanelDates");
        // "99" is not a full date, and the event's date is left alone on this visit. Converting it
        // a second time would turn 08:30 into 06:30 in Paris.
        type("InputFieldClosingDate", "99");
        saveTo();
        EXPECT_EQ(lastUpdate()["date"], stored);
        EXPECT_EQ(lastUpdate()["opening_date"], opening);
    }
}

TEST_F(Wizard, TheCheckOfACodeThatWasReplacedDoesNotSwallowOk)
{
    edit(demo::draftEvent);
    tap("PanelVisibilite");
    // Holding the first reply keeps the check of the other event's code pending while the event's
    // own code is typed back.
    server.hold("", "code", 1);
    type("eventCode", demo::openEvent.code);
    tap("restrictionOff");
    type("eventCode", demo::draftEvent.code);
    tap("BoutonOK");
    expectShown("loadingCircle");
    // This lets the held reply go. It concerns a code that is no longer in the field, so the OK
    // already given must lead to the hub without a second tap.
    server.clearFaults();
    expectScenes({"TrialCreate"});
    EXPECT_EQ(lastUpdate()["code"], demo::draftEvent.code);
}

/// Without the organiser's events, there is no telling whether to list them or to start the first: it says
/// so.
TEST_F(Wizard, OwnEventsThatCouldNotBeReadSaySoAndAreReadAgain)
{
    launchSignedIn(demo::organiser.email);
    wait("TrophyList");
    tap("ImageMenu");
    tap("MenuCreate");
    server.fault("POST", "/trials/search", "refuse");
    tap("PublicEvent");
    expectText("EventsNotRead", "Les événements n’ont pas pu être lus.");
    picture("home-events-not-read");
    expectScenes({"TrialCreateAccueil"});
    // The refusal was used up by the first read, so this retry gets the events and moves on to the
    // list.
    tap("EventsNotRead/Confirm");
    expectScenes({"TrialList_NEW"});
}

TEST_F(Wizard, OkWaitsForTheCodeCheckAndSharesTheVisibilityWithEveryTrial)
{
    launchSignedIn(demo::organiser.email);
    wait("TrophyList");
    tap("ImageMenu");
    tap("MenuCreate");
    tap("PublicEvent");
    // Trials that could not be read are said to be unknown, not taken for none; a lost read has the overlay.
    // The list reads the trials of its events too: each fault waits for the hub's own read.
    idle();
    expectFailures({.method = "POST",
                    .path = "/trials/search/" + QString(demo::twoRaceDraft.id),
                    .act = [&] { tap(QString("PT,%1/ButtonModifier").arg(demo::twoRaceDraft.id)); },
                    .lost = [&] { wait("NoConnexion"); },
                    .popup = "TrialsNotRead",
                    .checks = [&] { EXPECT_THAT(wizard().ChildsTrial, testing::IsEmpty()); },
                    .picture = "hub-trials-not-read-",
                    .close =
                        [&] {
                            // Closing the message and then the hub leads back to the list, where
                            // act needs the event's ButtonModifier.
                            tap("TrialsNotRead/Close");
                            tap("PanelCroixGrise");
                            idle();
                        }});
    expectScenes({"TrialCreate"});
    idle();
    expectHidden("TrialsNotRead");
    // Read again by the overlay, they are not said to be unread.
    expectHidden("TrialsUnread");
    EXPECT_THAT(wizard().ChildsTrial, testing::SizeIs(2));
    tap("PanelVisibilite");
    picture("visibility");
    // A code that could not be checked is not kept, and the user is told why.
    expectFailures({.method = "",
                    .path = "code",
                    .act =
                        [&] {
                            type("eventCode", "LAC2031");
                            tap("BoutonOK");
                        },
                    .popup = "CodeNotChecked",
                    .checks = [&] { expectText("eventCode", ""); },
                    .picture = "visibility-code-not-checked-",
                    .close = [&] { tap("CodeNotChecked/Close"); }});
    expectScenes({"TrialCreateVisibilite"});
    // The delay makes OK come before the answer. It has to wait, then report that the code exists,
    // without sending any PATCH.
    server.fault("", "code", "delay");
    type("eventCode", demo::openEvent.code);
    tap("BoutonOK");
    tap("panelCodeExiste/Close");
    EXPECT_TRUE(server.requests("PATCH").isEmpty());

    choose("visibleResults", 2);
    type("eventCode", "LAC2030");
    saveTo();
    // One PATCH for the event and one for each of its two trials make 3. All carry the same
    // results_status, 0 for index 2 of the dropdown: the position in the list is not the stored
    // value.
    expectRequest("PATCH", "/trials/update/", 3);
    for (const auto& request : server.requests("PATCH", "/trials/update/"))
        EXPECT_EQ(request.json()["results_status"], 0);
    EXPECT_EQ(wizard().currentTrial->code, "LAC2030");
}

TEST_F(Wizard, ASaveDuringTheCreationMakesNoSecondEventAndKeepsTheRightsWhenItFails)
{
    edit(demo::draftEvent);
    wizard().clearCurrentTrial();
    const TrialPtr event = wizard().currentTrial;
    server.fault("PATCH", "/trials/update/", "refuse");
    wizard().save(event);
    event->event_name = "Corrida";
    // The first save is still creating the event. This one must wait for it and go out as a PATCH,
    // here refused, instead of a second POST.
    const Promise<bool> later = wizard().save(event);
    waitUntil("the later save", [&] { return later.settled(); });

    EXPECT_FALSE(later.value());
    EXPECT_EQ(server.requests("POST", "/trials/create/new").size(), 1);
    // A refused update undoes neither the name typed meanwhile nor the rights on the new event.
    EXPECT_EQ(event->event_name, "Corrida");
    EXPECT_TRUE(event->user_trial.input_results_permitted);
}

// A section that has to store a new event first says why it could not, and its retry stores it.
TEST_F(Wizard, ASectionThatCannotStoreItsNewEventSaysWhyAndRetries)
{
    const QString create = "/trials/create/new";
    const qsizetype faults = std::ssize(faultCauses);
    edit(demo::draftEvent);
    for (const char* section :
         {"TrialCreateInvitations", "TrialCreateCommunication", "TrialCreateAttributionMedals"}) {
        SCOPED_TRACE(section);
        // As a new event starts.
        wizard().clearCurrentTrial();
        wizard().creation = true;
        // The server's count runs on from one section to the next, so each section counts from
        // what was sent before it.
        const qsizetype sent = server.requests("POST", create).size();
        server.fault("POST", create, faultCauses[0].first);
        open(section);
        for (qsizetype index = 0; index < faults; ++index) {
            const auto& [mode, cause] = faultCauses[index];
            SCOPED_TRACE(mode);
            expectRequest("POST", create, int(sent + index + 1));
            wait("TrialCreateSaveError");
            expectCause("SaveFailed", cause);
            picture(QString("new-event-not-stored-") + mode);
            // The next fault must be in place before Confirm sends the retry. After the last cause
            // none is set, so that retry stores the event: one POST per cause, plus one.
            if (index + 1 < faults)
                server.fault("POST", create, faultCauses[index + 1].first);
            tap("SaveFailed/Confirm");
        }
        expectScenes({section});
        // The stand-in counts the retry as it comes; its reply is read a little later.
        waitUntil("the new event's id", [&] { return !wizard().currentTrial->id.isEmpty(); });
        EXPECT_EQ(server.requests("POST", create).size(), sent + faults + 1);
    }
}

TEST_F(Wizard, LateRepliesGoToTheirOwnRecordAndUndoNothing)
{
    edit(demo::twoRaceDraft);
    const TrialPtr first = wizard().ChildsTrial[0];
    const TrialPtr second = wizard().ChildsTrial[1];
    server.hold("PATCH", "/trials/update/", 2);
    second->name = "Old";
    const Promise<bool> earlier = wizard().save(second);
    wizard().save(first);
    // Both holds must be taken by the first two saves before the third is sent, or the third could
    // be held itself and would not settle.
    expectRequest("PATCH", "/trials/update/", 2);
    second->name = "New";
    const Promise<bool> later = wizard().save(second);
    waitUntil("the later save", [&] { return later.settled(); });

    // The first trial leaves the list while the reply to its save is still held. Once released,
    // that reply must not bring it back, nor may the older reply for the second trial turn "New"
    // into "Old".
    wizard().ChildsTrial.removeFirst();
    server.clearFaults();
    idle();
    EXPECT_TRUE(earlier.value());
    EXPECT_EQ(wizard().ChildsTrial, QList{second});
    EXPECT_EQ(second->name, "New");

    open("TrialCreateAccueil");
    expectTextContains("PrivateEventText", "participants maximum.");
    picture("creation-home");
}

} // namespace
} // namespace velk::test
