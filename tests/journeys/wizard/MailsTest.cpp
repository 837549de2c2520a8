/*
 * Covers the wizard's section for the mails sent to participants: switching them on or off,
 * setting the organiser's address and sending tests. Saving the settings and sending the mails are
 * separate requests, and the tests make each fail in turn to see what the screen and the trial
 * keep. They also check that settings are stored before another trial is shown, and that nothing
 * is sent for an event not yet created.
 */
#include "journeys/wizard/PeopleJourney.h"

namespace velk::test {
namespace {

constexpr auto scene = "TrialCreateCommunication";
constexpr auto config = "/communication/config/";

using Mails = PeopleJourney;

TEST_F(Mails, AMailSwitchedOffBeforeTheTestsStaysOffAfterAnotherSave)
{
    edit(demo::draftEvent);
    tap("PanelCommunication");
    wait(scene);
    tap("Email2a_On");
    picture("mails");
    server.fault("POST", config, "refuse");
    tap("TxtSendButton");
    idle();
    // A refused save leaves the trial as the back end knows it, with the mail still on.
    EXPECT_TRUE(wizard().currentTrial->send_mail_2);
    EXPECT_THAT(server.outbox(), testing::IsEmpty());
    // This time the settings get through and it is the sending that is refused, so the panel
    // appears but no mail goes out.
    server.fault("POST", "/communication/templates/", "refuse");
    tap("TxtSendButton");
    expectTextContains("PanelMailsNonEnvoyes", "Velkcup a refusé");
    picture("mails-refused");
    tap("PanelMailsNonEnvoyes/Close");
    EXPECT_THAT(server.outbox(), testing::IsEmpty());

    tap("TxtSendButton");
    expectText("emailDestinataire", demo::organiser.email);
    picture("mails-sent");
    EXPECT_EQ(server.outbox().size(), 3);
    tap("PanelMailsEnvoyes/Close");
    tap("Back");
    expectScenes({hub});

    tap("PanelEpreuves");
    tap("PanelEquipe");
    wait("TrialCreateEquipe");
    tap("teamTrialOff");
    saveTo("TrialCreateEpreuveNEW");
    // A save from another section sends the trial's mail switches as well, so it must carry the
    // new value and not the one loaded at the start.
    EXPECT_EQ(lastUpdate()["send_mail_2"], false);
}

TEST_F(Mails, AnotherTrialShowsOnlyOnceTheOneLeftIsStored)
{
    edit(demo::twoRaceDraft);
    openSection(scene);
    tap("Email4_On");
    type("OrganizerMail", "club");
    choose("ChildrenDropdown", 1);
    // The invalid address stops the change of trial before any request. The text has a
    // non-breaking hyphen, U+2011, which an ordinary one would not match.
    expectText("OrganizerMailError", "Veuillez entrer une adresse e\u2011mail valide");
    picture("mails-trials");
    EXPECT_THAT(server.requests("POST", config), testing::IsEmpty());

    type("OrganizerMail", "club@example.org");
    server.fault("POST", config, "500");
    choose("ChildrenDropdown", 1);
    expectRequest("POST", config);
    // The failed save keeps the first trial selected. Choosing again sends it once more, and only
    // then does the second trial appear.
    expectText("ChildrenDropdown", "Sprint");

    choose("ChildrenDropdown", 1);
    expectShown("Email4_On");
    expectText("ChildrenDropdown", "Distance olympique");
    EXPECT_FALSE(wizard().ChildsTrial[0]->send_mail_4);
    // Coming back shows what was stored for the first trial: the mail off and the corrected
    // address.
    choose("ChildrenDropdown", 0);
    expectShown("Email4_Off");
    expectText("OrganizerMail", "club@example.org");
}

TEST_F(Mails, APrivateEventIsSentFromAnAccount)
{
    editPrivateEvent();
    openSection(scene);
    // Only the back end's answer calls the address no account's.
    for (const auto& [mode, text] :
         {std::pair{"500", "Le compte n'a pas pu être vérifié. Réessayez dans un moment."},
          {"drop", "Le compte n'a pas pu être vérifié : pas de connexion."}}) {
        SCOPED_TRACE(mode);
        server.fault("GET", "/users/search", mode, Standin::always);
        // Each kind of failure gets its own address, so an answer about one cannot serve for the
        // other.
        type("OrganizerMail", QString("someone-%1@example.org").arg(mode));
        tap("TxtSendButton");
        expectText("OrganizerMailError", text);
        picture(QString("mails-account-not-checked-") + mode);
        server.clearFaults();
    }
    type("OrganizerMail", "nobody@example.org");
    tap("TxtSendButton");
    expectText("OrganizerMailError", "Cette adresse doit être celle d'un compte Velkcup.");
    idle();
    tap("BoutonOK");
    idle();
    type("OrganizerMail", "nobody@example.com");
    tap("BoutonOK");
    idle();
    // The address is one path segment, with its @ written as %40. Two confirmations and the pauses
    // between them still make a single lookup.
    EXPECT_EQ(server.requests("GET", "/users/search/nobody%40example.com").size(), 1);
    EXPECT_THAT(server.requests("POST", config), testing::IsEmpty());

    type("OrganizerMail", demo::timekeeper.email);
    tap("Email3_On");
    // The name is not typed: it comes from the account found for the address.
    expectText("OrganizerNameText", "Marc Dubois");
    picture("mails-private");
    tap("ImageBackTrialCreateCommunication");
    // After cancelling the way out, the edits are still there, and the save that follows sends
    // them.
    tap("Cancel");
    saveTo();
    EXPECT_EQ(expectRequest("POST", config).json()["email"], demo::timekeeper.email);
}

TEST_F(Mails, NothingIsSentUntilANewEventIsCreated)
{
    startNewEvent();
    // Entering the section is what creates the event, so the refusal strikes at the opening.
    server.fault("POST", "/trials/create/", "refuse");
    openSection(scene);
    // The section waits behind the save overlay until its event is stored.
    wait("TrialCreateSaveError");
    expectCause("SaveFailed", "refused");
    EXPECT_THAT(server.requests("POST", "/communication/"), testing::IsEmpty());

    // Confirming tries the creation again. It succeeds this time, as the trial's id shows.
    tap("SaveFailed/Confirm");
    expectScenes({scene});
    expectShown("Email4_On");
    EXPECT_FALSE(wizard().currentTrial->id.isEmpty());
}

} // namespace
} // namespace velk::test
