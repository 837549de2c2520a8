/*
 * Plays through joining with a code, recovering a code or a password, and asking for a
 * demonstration, and compares what the screens say with what the test server was sent. The fixture
 * starts the app, then the tests act on items by name. A fault has to be planted before the tap
 * that sends the request. Planted without Standin::always, it is used up by one request, so the
 * next try goes through with nothing to clear.
 */
#include "journeys/support/Journey.h"

#include "collection/list/VelkClickImageTrophy.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Preferences.h"

#include <QRegularExpression>

namespace velk::test {
namespace {

struct Codes : Journey {
    Codes() { launch(); }

    // Taps one key per character, so "9A" taps Key9 and then KeyA. Separators that the screen
    // adds, as in "4821 - A3", are not keys and must not be passed.
    void tapKeys(const QString& keys)
    {
        for (const QChar key : keys)
            tap(QString("Key") + key);
    }
    void submitCode(const QString& code)
    {
        type("inputCode", code);
        tap("ButtonJeParticipe");
    }
    void askHelpFor(const QString& address)
    {
        type("emailDestinataire", address);
        tap("ButtonConfirmer");
    }
    // Fills in and confirms the registration form, which must already be open. The birthday is
    // typed as digits alone. The bib is left to the caller because it decides what follows:
    // demo::sharedBib leads to a choice between results, "55" goes straight to the welcome.
    void registerZoe(const QString& bib)
    {
        choose("genderfield", 2);
        type("lastnamefield", "Vidal");
        type("firstnamefield", "Zoé");
        type("birthdayfield", "14071990");
        type("emailfield", "zoe@example.org");
        type("passwordfield", demo::password);
        type("bibfield", bib);
        idle();
        tap("ButtonConfirmer");
    }
};

TEST_F(Codes, AForgottenCodeIsMailedThenTypedOnTheKeypad)
{
    tap("SinscrireButton");
    picture("code");
    tap("CodeOublie");
    askHelpFor(demo::participant.email);
    expectShown("REmailError2");
    picture("code-forgotten");
    askHelpFor(demo::codeUser.email);
    tap("EnvoyerSMS");
    idle();
    tap("EnvoyerSMS");
    idle();
    picture("code-sent");
    // Two messages in all: the address that was turned down posted none, and the two taps on
    // EnvoyerSMS made one SMS between them.
    ASSERT_EQ(server.outbox().size(), 2);
    EXPECT_EQ(server.outbox().last().kind, "sms");
    // Seven characters: four digits, an A and two digits. With no match captured() is empty, no
    // key would be tapped below, and the dialog would never come.
    const QString code = QRegularExpression(R"(\d{4}A\d\d)").match(server.outbox().first().body).captured();

    tap("ButtonJaiUnCode");
    // Two stray keys and two deletions leave the field empty, so the real code starts at its first
    // place.
    tapKeys("9A");
    tap("KeyDelete");
    tap("KeyDelete");
    // Nothing confirms a code on the keypad: the seventh key sends it, so the fault must be there
    // before the keys are tapped.
    server.fault("POST", "/users/login", "drop");
    tapKeys(code);
    tap("NoConnexionDialogBox/Close");
    // A lost sign-in takes the last character back off, leaving six of seven. Typing that one
    // again is enough to send the code a second time.
    expectText("txtCode", "4821 - A3");
    picture("code-keypad");
    tapKeys(code.right(1));
    expectText("txtBonjour", "Bonjour Lucas,");
    picture("welcome");
    tap("entrezButton");
    wait("TrophyList");
}

TEST_F(Codes, ARefusedCodeStoresNothingAndCanBeTypedAgain)
{
    tap("SinscrireButton");
    server.fault("POST", "/users/login", "refuse");
    submitCode(QString(demo::codeDigits) + demo::codePin);
    expectRequest("POST", "/users/login");
    idle();
    // Read after idle, so that the refusal has been handled by the time the stored token is looked
    // at.
    EXPECT_EQ(VelkConnectionManager::Instance()._GetRefreshToken(), "");
    tap("ButtonJeParticipe");
    wait("Accueil");
}

TEST_F(Codes, AnOpenEventsCodeMakesAnAccount)
{
    tap("SinscrireButton");
    // A search that was refused or not answered did not check the code, and does not call it wrong.
    expectFailures({.method = "POST",
                    .path = "/trials",
                    .act =
                        [&] {
                            submitCode(demo::openEvent.code);
                            idle();
                        },
                    .popup = "panelCodeIncorrect",
                    .picture = "code-not-checked-"});
    submitCode(demo::codeOfTwoEvents);
    idle();
    expectCause("panelCodeIncorrect", "");
    submitCode(demo::openEvent.code);
    // Cancelling and going on again without typing shows that the field keeps its code.
    tap("ButtonAnnuler");
    tap("ButtonJeParticipe");
    registerZoe("55");
    expectText("EventName", demo::openEvent.name);
    expectText("txtIntro", "Vous êtes désormais inscrit sur");
    picture("welcome-registered");
}

TEST_F(Codes, AClosedEventsCodePutsTheChosenResultInTheCollection)
{
    tap("SinscrireButton");
    submitCode(demo::closedEvent.code);
    registerZoe(demo::sharedBib);
    tap("PanelChoix2");
    tap("PanelRetrievedTrophies/Confirm");
    expectText("EventName", demo::closedEvent.name);
    EXPECT_EQ(service<Preferences>().text(VelkParameters::LanchUserInfoSequence), "false");

    tap("entrezButton");
    wait("Remise");
    // Read once the award scene is up, and kept to name the same result in the request, the viewer
    // and the list below.
    const VelkEventPtr won = VelkUser::Instance().LatestTrophy;
    EXPECT_EQ(won->eventName, demo::closedEvent.name);
    expectRequest("PATCH", "/results/recover/" + won->userResultId);
    tap("Continue");
    wait("Trophy");
    tap("PanelRetour");
    expectShown(VelkClickImageTrophy::tileName(won->number, won->firstTrophy()->Id));
    expectScenes({"TrophyList"});
    picture("recovered-collection");
}

TEST_F(Codes, APasswordReminderIsOnlyAnnouncedOnceTheServerHasAnswered)
{
    open("Motdepasse1");
    askHelpFor("nobody@example.org");
    expectShown("REmailError2");
    picture("password-forgotten");
    server.fault("POST", "/passwords/forgotten", "drop");
    askHelpFor(demo::participant.email);
    // The lost request leaves the first scene under the overlay. Motdepasse2, which announces the
    // mail, comes only after the retry is answered.
    expectScenes({"Motdepasse1", "NoConnexion"});
    tap("ButtonRetry");
    expectScenes({"Motdepasse1", "Motdepasse2"});

    server.fault("POST", "/passwords/forgotten", "refuse");
    tap("RenvoyerEmail");
    // The escape is a non-breaking hyphen, which looks like a plain one but would not compare
    // equal to it.
    expectText("RenvoyerEmail", "L’e\u2011mail n’a pas pu partir.");
    tap("EnvoyerSMS");
    type("InputPhoneNumber", "0611223344");
    picture("password-sms");
    server.refuse("POST", "/passwords/forgotten", "CODE_NOT_FOUND");
    tap("blocPhone/Confirm");
    expectText("EnvoyerSMS", "Le SMS n’a pas pu partir.");
    picture("password-sms-failed");
    // Fifth request to this path: the unknown address, the dropped one, its retry, the refused
    // mail and the refused SMS. Failed ones count too, and the body read here is the last one's.
    const QJsonValue sent = expectRequest("POST", "/passwords/forgotten", 5).json();
    EXPECT_EQ(sent["send_by_sms"], true);
    EXPECT_EQ(sent["phone_number"], "0611223344");
}

TEST_F(Codes, ADemonstrationCodeIsAskedForThenUsed)
{
    tap("DemoButton");
    tap("ButtonGetCode");
    type("InputEmail", "club@example.org");
    type("InputContent", "Un trail");
    server.fault("POST", "", "refuse");
    tap("BlocGetCode/Confirm");
    expectShown("SendError");
    picture("demo-request");
    tap("BlocGetCode/Confirm");
    tap("BlocDemandSent/Close");
    // The last POST is the second try, confirmed without typing again, so its body also shows that
    // the form kept its text after the failure.
    EXPECT_EQ(server.requests("POST").last().json()["mail_body"],
              "Un trail \r\n Email renseigné : club@example.org");

    type("InputCode", "X821A37");
    tap("ButtonValidateCode");
    expectText("TxtCodeIncorrect", "Ce code n’est pas valide.");
    EXPECT_EQ(expectRequest("POST", "/users/login").json()["identification_code"], "X821A37");
    picture("demo");
    // A code is called wrong only when the back end answered.
    for (const auto& [mode, text] :
         {std::pair{"refuse", "Ce code n’est pas valide."},
          {"500", "Ce code n’est pas valide."},
          {"drop", "Le code n’a pas pu être vérifié : pas de connexion. Réessayez une fois connecté."}}) {
        // The first element spells out std::pair because the list's type is deduced from it; the
        // bare braces after it could not give one.
        SCOPED_TRACE(mode);
        type("InputCode", demo::demonstrationCode);
        server.fault("POST", "/users/login", mode, Standin::always);
        tap("ButtonValidateCode");
        expectText("TxtCodeIncorrect", text);
        expectHidden("LoadingCircle");
        picture(QString("demo-not-signed-in-") + mode);
        // These faults last until they are cleared. Left in place, they would also stop the
        // sign-in after the loop.
        server.clearFaults();
    }
    type("InputCode", demo::demonstrationCode);
    tap("ButtonValidateCode");
    expectText("txtBonjour", "Bonjour Hélène,");
    EXPECT_FALSE(shown("estRavi"));
    open("AccueilGorv");
    tap("entrezButton");
    wait("TrophyList");
}

} // namespace
} // namespace velk::test
