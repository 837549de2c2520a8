/*
 * Drives the app through signing in, signing up, password reminders and the silent sign-in at
 * start, against a server that can be told to fail. A typical test arms a fault, acts on items by
 * name, then checks the open scenes and the requests received. The refresh token lies in a data
 * folder that outlasts quitting, so one launch can leave it to the next. Recorded requests build
 * up on the server, which is why some tests clear them or count from where they stand.
 */
#include "journeys/support/Journey.h"

#include "frame/core/VelkParameters.h"
#include "platform/device/DataFolder.h"

namespace velk::test {
namespace {

struct SignIn : Journey {
    // Serves both the sign-in and the sign-up screen, as they share these item names.
    void submit(const QString& email, const QString& password)
    {
        type("REmail", email);
        type("RPassword", password);
        tap("ButtonNext");
    }
    // Looks on disk, in the folder given to the app for its data, so the app need not be running.
    bool tokenIsStored() const
    {
        return DataFolder(folder.path()).exists(VelkParameters::RefreshTokenFileName);
    }
};

TEST_F(SignIn, ByEmailThenSilentlyUntilTheTokenIsRevoked)
{
    launch();
    tap("ConnexionButton");
    submit(demo::participant.email, "");
    picture("sign-in-refused");
    tap("NoConnexionDialogBox/Close");
    EXPECT_EQ(expectRequest("POST", "/users/login").json()["password"], "p");

    server.fault("POST", "/users/login", "refuse");
    submit(demo::participant.email, demo::password);
    tap("NoConnexionDialogBox/Close");
    EXPECT_FALSE(tokenIsStored());
    picture("sign-in");
    // The fields still hold what was typed and the fault was spent on the refused try, so the same
    // tap now signs in.
    tap("ButtonNext");
    wait("TrophyList");

    launch();
    wait("TrophyList");
    // Blank password, refused try, successful try: 3. The second launch went in on the stored
    // token and added none.
    EXPECT_EQ(server.requests("POST", "/users/login").size(), 3);

    quit();
    server.revokeTokens();
    launch();
    tap("ConnexionButton");
    // The start that finds its token revoked deletes it, while the address stays for the form.
    EXPECT_FALSE(tokenIsStored());
    expectText("REmail", demo::participant.email);
}

TEST_F(SignIn, ATapThatEndsTheAddressAsksOnceWhetherItIsKnown)
{
    launch();
    tap("ConnexionButton");
    for (const char* button : {"ButtonNext", "MdpOublie"}) {
        SCOPED_TRACE(button);
        type("RPassword", "p");
        // The address is typed last, so that the tap on the button is what ends its editing.
        // Earlier requests are cleared before that tap, so the 1 counted below is its own.
        type("REmail", demo::participant.email);
        idle();
        server.clearRequests();
        tap(button);
        idle();
        EXPECT_EQ(server.requests("GET", "/email_exists/").size(), 1);
        open("Inscription1");
    }
}

TEST_F(SignIn, AForgottenPasswordIsMailedToTheAddressTyped)
{
    launch();
    tap("ConnexionButton");
    type("REmail", demo::participant.email);
    tap("MdpOublie");
    expectText("emailDestinataire", demo::participant.email);
    tap("ButtonConfirmer");
    expectScenes({"Motdepasse1", "Motdepasse2"});
    EXPECT_EQ(expectRequest("POST", "/passwords/forgotten").json()["email"], demo::participant.email);
}

// Only a request that went through says "sent"; the rest says why nothing was sent, and a lost connection
// offers its retry.
TEST_F(SignIn, AReminderThatWasNotSentSaysWhy)
{
    struct Case {
        const char* mode;
        const char* shows;
    };
    // "drop" has to come last: its retry sends the reminder and moves on to Motdepasse2, whereas
    // the refusals stay on Motdepasse1 for the next round.
    const Case cases[] = {{"refuse", "NotSent"}, {"500", "NotSent"}, {"drop", "ButtonRetry"}};
    launch();
    tap("ConnexionButton");
    type("REmail", demo::participant.email);
    tap("MdpOublie");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        server.fault("POST", "/passwords/forgotten", c.mode);
        tap("ButtonConfirmer");
        expectShown(c.shows);
        // The QString makes this a comparison of text; two `const char*` would be compared by
        // address.
        if (c.shows == QString("NotSent")) {
            expectCause("NotSent", "refused");
            expectScenes({"Motdepasse1"});
        }
        picture(QString("reminder-not-sent-") + c.mode);
        tap(c.shows == QString("NotSent") ? "NotSent/Close" : c.shows);
    }
    expectScenes({"Motdepasse1", "Motdepasse2"});
}

TEST_F(SignIn, SignUpChecksItsFieldsAndKeepsThemBetweenItsTwoScreens)
{
    launch();
    tap("Inscription1Button");
    submit("zoe@", "12345");
    expectShown("REmailError");
    submit("zoe@example.org", "12345");
    expectShown("RPasswordError");
    picture("sign-up");
    submit("zoe@example.org", demo::password);

    // These three are refused, while "Lin", "Zoé" and an empty phone pass below: the phone may be
    // left out but not cut short.
    type("RName", "Li");
    type("RSurname", "Z");
    type("RPhone", "061234567");
    tap("ButtonRejoignez");
    for (const char* mark : {"RNameError", "RSurnameError", "RPhoneError"})
        expectShown(mark);
    picture("sign-up-names");
    type("RName", "Lin");
    type("RSurname", "Zoé");
    type("RPhone", "");
    // Leaving and returning without typing again shows that the fields are kept, as the request at
    // the end must carry the address and the names.
    tap("Back");
    tap("ButtonNext");
    // Typed in lower case; the request must carry it as demo::resultCode is written.
    type("ResultCode", QString(demo::resultCode).toLower());

    // This call has no answer of the kind the others have, and still tells a lost connection from a refusal.
    const std::pair<const char*, const char*> failures[] = {{"drop", "Vérifiez votre réseau"},
                                                            {"refuse", "Velkcup a refusé"}};
    for (const auto& [mode, says] : failures) {
        SCOPED_TRACE(mode);
        server.fault("POST", "/users/register", mode);
        tap("ButtonRejoignez");
        expectTextContains("NoConnexionDialogBox", says);
        picture(QString("sign-up-") + mode);
        tap("NoConnexionDialogBox/Close");
    }
    tap("ButtonRejoignez");

    wait("TrophyList");
    const QJsonValue body = expectRequest("POST", "/users/register").json();
    EXPECT_EQ(body["email"], "zoe@example.org");
    // RSurname holds the first name and RName the family name.
    EXPECT_EQ(body["first_name"], "Zoé");
    EXPECT_EQ(body["last_name"], "Lin");
    EXPECT_EQ(body["result_code"], demo::resultCode);
}

TEST_F(SignIn, AccountsWithoutPasswordAreToldTheirWayIn)
{
    launch();
    tap("ConnexionButton");
    submit(demo::socialUser.email, "");
    tap("BlocFacebookOrientation/Close");
    submit(demo::codeUser.email, "");
    expectShown("BlocCodeOrientation");
    picture("sign-in-code-account");

    // A refusal is said over the block, which stays for another try; only a lost connection has the overlay.
    for (const char* mode : {"refuse", "500"}) {
        SCOPED_TRACE(mode);
        server.fault("POST", "forgot", mode);
        tap("ButtonCodeOublie");
        expectShown("CodeNotSent");
        expectCause("CodeNotSent", "refused");
        expectScenes({"Inscription1"});
        picture(QString("code-not-sent-") + mode);
        tap("CodeNotSent/Close");
    }
    server.fault("POST", "forgot", "drop");
    tap("ButtonCodeOublie");
    expectScenes({"Inscription1", "NoConnexion"});
}

TEST_F(SignIn, AnOfflineStartWaitsBehindOneOverlayUntilTheServerIsBack)
{
    launchSignedIn(demo::participant.email);
    quit();
    server.stop();
    launch();
    expectScenes({"Demarrage", "NoConnexion"});
    expectTranslation("ErrorMessage", "NoConnectionNoServer");
    tap("ButtonRetry");
    idle();
    // The list is compared whole, so a second overlay stacked by the failed retry would show up as
    // one more entry.
    expectScenes({"Demarrage", "NoConnexion"});

    server.start();
    tap("ButtonRetry");
    expectScenes({"TrophyList"});
}

// An unreadable reply, such as a portal's page, is no answer either: the token may still be good.
TEST_F(SignIn, ARefreshLostOrUnreadableAtStartIsSentOnceUntilTheRetry)
{
    for (const char* mode : {"drop", "garbage"}) {
        SCOPED_TRACE(mode);
        server.fault("POST", "/users/refresh", mode);
        // The server still holds the requests of the first round, so the second has to count from
        // here.
        const qsizetype before = server.requests("POST", "/users/refresh").size();
        launchSignedIn(demo::participant.email);
        expectScenes({"Demarrage", "NoConnexion"});
        idle();
        EXPECT_EQ(server.requests("POST", "/users/refresh").size(), before + 1);
        tap("ButtonRetry");
        expectScenes({"TrophyList"});
    }
}

// Whatever fails in the silent sign-in, the start ends on something to tap: the list, the ways in, or the
// overlay whose retry goes on.
TEST_F(SignIn, EveryFailureOfTheSilentStartLeavesSomethingToTap)
{
    enum Outcome { List, WaysIn, Retry };
    // Failing categories or a failing picture do not stop the start. A failing refresh, profile or
    // result list brings back the ways in, and a dropped connection waits for the retry.
    const struct {
        const char* operation;
        const char* mode;
        Outcome outcome;
    } cases[] = {
        {"POST /users/refresh", "500", WaysIn},
        {"POST /users/refresh", "refuse", WaysIn},
        {"GET /users/me", "500", WaysIn},
        {"GET /users/me", "refuse", WaysIn},
        {"GET /users/me", "garbage", WaysIn},
        {"GET /users/me", "drop", Retry},
        {"GET /users/me/results", "refuse", WaysIn},
        {"GET /users/me/categories", "500", List},
        {"GET /catalog_categories", "500", List},
        {"GET /users/me/picture", "500", List},
    };
    for (const auto& [operation, mode, outcome] : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(operation, mode).toStdString());
        // Twice, as a request dropped on a kept connection is sent again on a new one.
        server.faultOperation(operation, mode, 2);
        launchSignedIn(demo::participant.email);
        if (outcome == List) {
            wait("TrophyList");
        } else if (outcome == WaysIn) {
            expectShown("ConnexionButton");
            EXPECT_FALSE(shown("loadingCircle"));
        } else {
            expectScenes({"Demarrage", "NoConnexion"});
            // The fault is armed for 2 requests and may not be used up; left in place, it could
            // drop the retry as well.
            server.clearFaults();
            tap("ButtonRetry");
            wait("TrophyList");
        }
        server.clearFaults();
    }
}

TEST_F(SignIn, AnErrorStatusAtStartBringsTheButtonsBack)
{
    server.fault("GET", "/users/me/results", "500");
    launchSignedIn(demo::participant.email);
    expectShown("ConnexionButton");
    EXPECT_FALSE(shown("loadingCircle"));

    open("Connexion");
    // The one failure of the results was spent by the start, so this sign-in gets through.
    type("RPassword", demo::password);
    picture("plain-sign-in");
    tap("ButtonConnexion");
    wait("TrophyList");
}

} // namespace
} // namespace velk::test
