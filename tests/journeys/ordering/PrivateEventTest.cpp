/*
 * Takes a private event from its name through its trial, guests and medals to its launch and
 * results, and then checks what happens when the server refuses a deletion or the saving of the
 * name. The hub scene ties the steps together: leaving it by a step or by the launch first stores
 * a changed name. The later tests start from an existing draft, set a fault just before the tap
 * that meets it, and expect the hub to stay open until the retry succeeds.
 */
#include "journeys/wizard/PeopleJourney.h"

#include "platform/device/Clock.h"

namespace velk::test {
namespace {

constexpr auto privateHub = "TrialCreatePrivateEvent";
constexpr auto firstStep = "TrialCreatePrivateOrganiser";

using PrivateEvent = PeopleJourney;

TEST_F(PrivateEvent, GoesFromItsNameToItsResults)
{
    launchSignedIn(demo::organiser.email);
    service<Clock>().setTimeZone(QTimeZone("Europe/Paris"));
    tap("ImageMenu");
    tap("MenuCreate");
    tap("PrivateEvent");
    tap("CreateTrialButton");
    wait(privateHub);
    type("eventName", "T");
    tap("Etape1");
    expectText("PanelLigneIncorrect", "Le nom de votre événement est trop court.");
    picture("private-hub");
    type("eventName", "Tour du lac");
    tap("Etape1");
    wait(firstStep);
    picture("private-step1");

    tap("PanelEpreuve");
    type("trialName", "Un tour");
    idle();
    choose("dropdownTrialType", 1);
    type("trialTypeName", "Chrono");
    choose("dropdownResultType", 1);
    type("trialResultFormat", "mm:ss");
    type("trialCode", demo::openEvent.code);
    // Tapping another field ends the typing, which sets off the check of the code. It belongs to
    // another event, so the popup comes before anything is saved.
    tap("trialDescription");
    tap("PanelCodeExist/Close");
    type("trialCode", "LAC");
    tap("BoutonOK");
    expectShown("PanelDates/PanelLigneIncorrect");
    picture("private-form");
    type("eventDate", "15012036");
    type("eventTime", "1030");
    saveTo(firstStep);
    tap("PanelEpreuve");
    // The tap that ends the typing of a code checks it once.
    type("trialCode", "LAC2");
    saveTo(firstStep);
    EXPECT_EQ(server.requests("POST", "/trials/code/check/LAC2").size(), 1);
    // The time is typed as local time in Paris, set above, and stored in UTC. In January Paris is
    // one hour ahead, so 10:30 becomes 09:30. Without the fixed zone the result would depend on
    // the machine.
    EXPECT_EQ(lastUpdate()["date"], "2036-01-15 09:30:00.000");
    EXPECT_EQ(wizard().currentTrial->trial_type.format, "mm:ss");

    tap("NextStep");
    tap("PanelInvites");
    tap("TxtButton");
    choose("genderfield", 2);
    type("lastnamefield", "Dahan");
    type("firstnamefield", "Inès");
    type("emailfield", "ines@example.org");
    tap("ButtonConfirmer");
    tap("PanelEnregistrementReussi/Close");
    expectText("NbreInvitations", "Nombre d'invités : 1");
    saveTo("TrialCreatePrivateInviter");
    tap("NextStep");
    wait("TrialCreatePrivateRemise");
    picture("private-step3");
    tap("PanelAttribution");
    tap("0/ImageTrophyModel");
    expectScenes({"TrialCatalogue"});
    tap(idOf("Médaille finisher"));
    expectText("TextMedalName", "Médaille finisher");
    // The path is lowered first, so the check does not depend on the case in which the flag is
    // written.
    EXPECT_THAT(expectRequest("GET", "/catalog/trophies/").path.toLower().toStdString(),
                testing::HasSubstr("onlyfree=true"));
    EXPECT_EQ(stored("/trials/trophies/" + wizard().currentTrial->id).toArray().size(), 1);
    saveTo("TrialCreatePrivateRemise");
    tap("PanelResultats");
    tap("BlocNotLaunched/Confirm");
    tap("PanelRecap");
    wait("TrialCreatePrivateRecap");
    tap("Back");
    wait(privateHub);
    tap("PanelLancerEvent");
    expectTextContains("BlocEventMail", "1 mail va être envoyé à votre invité.");
    tap("BlocEventMail/Confirm");
    // Set by hand so that closing the last panel leads to the list of private events, whose title
    // is checked next.
    wizard().FromDisplayOwnEvents = true;
    tap("BlocEventComplet/Close");
    expectText("Title", "Mes Événements Privés");

    const auto& own = wizard().UserOwnTrials;
    // The launched event is picked from the list by its code and made current again, since the hub
    // shows the current trial.
    wizard().SetCurrentTrial(*std::ranges::find(own, QString("LAC2"), &VelkTrialsData::code));
    open(privateHub);
    expectShown("LaunchedTrialPanel");
    tap("Etape3");
    tap("PanelResultats");
    type("InputFieldScore1", "1234");
    // The digits follow the format mm:ss given to the trial earlier: 1234 reads as 12:34.
    expectText("InputFieldScore1", "12:34");
}

TEST_F(PrivateEvent, LaunchesOnlyAfterItsNameIsSavedAndSurvivesARefusedDeletion)
{
    editPrivateEvent();
    open(privateHub);
    server.fault("DELETE", "/trials/delete/", "refuse");
    tap("PanelPoubelle");
    tap("PanelSupression/Confirm");
    expectShown("NotDeleted");
    expectProperty("NotDeleted", "title", "Demande refusée");
    expectScenes({privateHub});
    picture("private-hub-not-deleted");
    tap("NotDeleted/Close");

    type("eventName", "Boules du dimanche");
    server.fault("PATCH", "/trials/update/", "500");
    tap("PanelLancerEvent");
    expectShown("NameNotSaved");
    // The name is stored before the launch, so a failed save must keep the launch from being sent
    // at all.
    EXPECT_THAT(server.requests("POST", "/launch/"), testing::IsEmpty());
    picture("private-hub-not-saved");
    tap("NameNotSaved/Confirm");
    expectTextContains("BlocEventMail", "3 mails vont être envoyés à vos invités.");
    // Once stored, the name is not sent again.
    tap("BlocEventMail/Cancel");
    tap("PanelLancerEvent");
    expectTextContains("BlocEventMail", "3 mails vont être envoyés à vos invités.");
    // One update that failed and one from the retry. The second tap on the launch adds none,
    // because the name has not changed since.
    EXPECT_EQ(server.requests("PATCH", "/trials/update/").size(), 2);
    tap("BlocEventMail/Confirm");
    expectTextContains("BlocEventComplet", "3 mails viennent d'être envoyés à vos invités.");
    EXPECT_EQ(server.outbox().value(0).subject, "Invitation : Boules du dimanche");
}

TEST_F(PrivateEvent, EveryWayOutSaysWhyTheNameWasNotSavedAndRetriesIt)
{
    struct Case {
        const char* tile;
        const char* mode;
        const char* says;
        const char* leadsTo;
    };
    // A server that answers with an error and one that refuses are worded alike; a dropped
    // connection points to the network instead.
    const Case cases[] = {{"Etape1", "500", "Velkcup a refusé", firstStep},
                          {"Etape2", "refuse", "Velkcup a refusé", "TrialCreatePrivateInviter"},
                          {"Etape3", "drop", "Vérifiez votre réseau", "TrialCreatePrivateRemise"}};
    editPrivateEvent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        open(privateHub);
        // The name differs in each round, as in "Boules 500" and then "Boules refuse". An
        // unchanged name would not be sent, and the fault would not be met.
        type("eventName", QString("Boules ") + c.mode);
        server.fault("PATCH", "/trials/update/", c.mode);
        tap(c.tile);
        expectTextContains("NameNotSaved", c.says);
        picture(QString("private-hub-") + c.mode);
        expectScenes({privateHub});
        // The fault is used up by the first attempt, so confirming saves the name and goes on to
        // the step that was tapped.
        tap("NameNotSaved/Confirm");
        wait(c.leadsTo);
    }
}

} // namespace
} // namespace velk::test
