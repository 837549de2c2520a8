/*
 * Changes an account from the profile page and checks each outcome: saved, refused or lost on the
 * way. The fixture signs in and opens the page, and the tests then open one panel at a time, fill
 * it in and confirm it. Some read the result on the screen, others in the request sent, in
 * VelkUser or after a new sign-in. A refusal closes back onto the form, while a lost request is
 * sent again from the overlay's ButtonRetry.
 */
#include "journeys/support/Journey.h"

#include "frame/state/VelkUser.h"

namespace velk::test {
namespace {

// Goes in through the menu as a member would. Waiting for the name makes sure that the account's
// details are on the page before a test types over them.
struct Profile : Journey {
    Profile()
    {
        launchSignedIn(demo::participant.email);
        wait("TrophyList");
        tap("ImageMenu");
        tap("MenuProfile");
        expectText("prenomNom", "Camille Laurent");
    }
    // Types the address in both fields, so the two always agree. The email panel must be open
    // already, and idle lets the answer arrive before the caller looks.
    void changeEmail(const QString& address)
    {
        type("REmail", address);
        type("Remail2", address);
        tap("CanvasEmail/Confirm");
        idle();
    }
};

TEST_F(Profile, EveryChangeIsStillThereAfterSigningInWithTheNewPassword)
{
    picture("profile");
    tap("showInfosPerso");
    type("RName", "Laurent-Roy");
    type("RPhone", "1234567");
    tap("CanvasInfoPerso/Confirm");
    expectShown("RPhoneError");
    picture("profile-identity");
    // Cancelling must drop both the typed name and the phone error: the panel opened again shows
    // "Laurent" and no complaint.
    tap("CanvasInfoPerso/Cancel");
    tap("showInfosPerso");
    expectText("RName", "Laurent");
    EXPECT_FALSE(shown("RPhoneError"));
    type("RName", "Laurent-Roy");
    // Typed with spaces and without the country prefix; after the new sign-in it reads "+33
    // 711223344".
    type("RPhone", "7 11 22 33 44");
    tap("CanvasInfoPerso/Confirm");

    tap("showAdresse");
    type("RAdresseNum", "3");
    type("RAdresseStreet", "rue Haute");
    type("RAdressePostalCode", "44000");
    type("RAdressCity", "Nantes");
    type("RAdressCountry", "Fran");
    tap("CanvasAdresse/Confirm");
    expectShown("RAdressCountryError");
    picture("profile-address");
    // Only the country is typed again, as the refused form keeps its other fields. "rue Haute" is
    // looked for again after the sign-in.
    type("RAdressCountry", "France");
    tap("CanvasAdresse/Confirm");

    QImage photo(300, 400, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    photo.save(folder.filePath("me.png"));
    tap("showPhoto");
    tap("CanvasPhoto/Confirm");
    pick(folder.filePath("me.png"));
    tap("NewSuivantButton");
    expectScenes({"Profil"});
    // The photo just picked is compared exactly. The one that comes back from the server, at the
    // end, only has to be nearly as blue.
    EXPECT_EQ(item("ProfilImage")->property("image").value<QImage>().pixelColor(9, 9), Qt::blue);

    tap("showMdp");
    type("RPassword", "not-hers");
    type("RNewPassword", "Finish2025");
    tap("CanvasMdp/Confirm");
    expectShown("RPasswordError");
    picture("profile-password");
    type("RPassword", demo::password);
    // A 500 is a refusal, said as one; the form stays for another try.
    server.fault("PATCH", "", "500");
    tap("CanvasMdp/Confirm");
    expectShown("PasswordNotChanged");
    expectProperty("PasswordNotChanged", "title", "Demande refusée");
    expectScenes({"Profil"});
    picture("profile-password-refused");
    tap("PasswordNotChanged/Close");
    // Third confirmation of the same form: the first had a wrong current password, the second met
    // the 500. Nothing is typed in between, so the new password must have stayed in its field.
    tap("CanvasMdp/Confirm");
    expectHidden("CanvasMdp");

    tap("showDeconnexion");
    tap("CanvasDeconnexion/Confirm");
    wait("Demarrage");
    launch();
    tap("ConnexionButton");
    // Only the password is typed: the app still knows the address after signing out.
    type("RPassword", "Finish2025");
    tap("ButtonNext");
    wait("TrophyList");
    open("Profil");
    expectText("prenomNom", "Camille Laurent-Roy");
    expectText("phoneNumber", "+33 711223344");
    tap("showAdresse");
    expectText("RAdresseStreet", "rue Haute");
    // The photo arrives on its own, later than the texts, so its pixels can be read only once it
    // is marked as loaded.
    waitUntil("the photo", [] { return VelkUser::Instance().spriteProfilLoaded; });
    EXPECT_GT(VelkUser::Instance().spriteProfil.pixelColor(9, 9).blue(), 240);
}

TEST_F(Profile, TheMemberDateFollowsAChangeOfLanguage)
{
    expectTextContains("InscriptionDate", "Membre depuis le");
    tap("ImageMenu");
    tap("MenuSettings");
    // Choice 0 is English here, as the new text shows. The profile is not opened again, so the
    // date has to be rewritten in place.
    choose("DropDownLanguageSelect", 0);
    tap("Confirm");
    expectTextContains("InscriptionDate", "Member since");
}

TEST_F(Profile, ARefusedUpdateIsUndoneAndADroppedOneIsRetried)
{
    // Set directly and never typed in the form. Finding it in the request shows that an update
    // carries the untouched fields along with the edited one.
    VelkUser::Instance().phoneNumber = "0612345678";
    const auto rename = [this](const char* fault) {
        server.fault("PUT", "/users/me", fault);
        tap("showInfosPerso");
        // RSurname is the field that is sent as first_name, so "Cam" takes the place of "Camille".
        type("RSurname", "Cam");
        tap("CanvasInfoPerso/Confirm");
    };
    rename("refuse");
    tap("NotSaved/Close");
    expectText("prenomNom", "Camille Laurent");

    rename("drop");
    tap("ButtonRetry");
    // Third PUT: the refused one, the dropped one and its retry, whose body is read here.
    const QJsonValue sent = expectRequest("PUT", "/users/me", 3).json();
    EXPECT_EQ(sent["first_name"], "Cam");
    EXPECT_EQ(sent["phone_number"], "0612345678");
}

TEST_F(Profile, APendingAddressIsConfirmedAgainUnlessThatIsRefused)
{
    tap("showEmail");
    changeEmail(demo::organiser.email);
    expectShown("REmailError2");
    changeEmail("cam@example.org");
    tap("TxtResend");
    // Every message that goes out adds one "...OK" to the label. The refused one below adds none,
    // so the label still shows two.
    expectText("TxtResend", "Renvoyer le message ...OK");
    tap("TxtResend");
    expectText("TxtResend", "Renvoyer le message ...OK ...OK");
    picture("profile-email-sent");
    // Part of a path is enough for a fault to match.
    server.fault("POST", "resend", "refuse");
    tap("TxtResend");
    expectShown("NotSent");
    picture("profile-email-not-sent");
    tap("NotSent/Close");
    expectText("TxtResend", "Renvoyer le message ...OK ...OK");
    tap("CanvasEmailConfirmation/Close");
    expectText("email", "cam@example.org");

    tap("showEmail");
    server.fault("POST", "resend", "refuse");
    // The address is already pending, so asking for it again goes through the resend request and
    // meets that fault. The confirmation panel must then stay closed until a later try succeeds.
    changeEmail("cam@example.org");
    expectShown("NotSent");
    EXPECT_FALSE(shown("CanvasEmailConfirmation"));
    tap("NotSent/Close");
    tap("CanvasEmail/Confirm");
    expectShown("CanvasEmailConfirmation");
}

TEST_F(Profile, AnEmailChangeThatFailsSaysWhy)
{
    struct Case {
        const char* mode;
        const char* shows;
        const char* property;
        QString says;
    };
    // The order matters: the refusals leave the form open for the next round, while the retry
    // after "drop" succeeds and replaces it with the confirmation panel.
    const Case cases[] = {{"refuse", "EmailNotChanged", "title", "Demande refusée"},
                          {"500", "EmailNotChanged", "title", "Demande refusée"},
                          {"drop", "ButtonRetry", "text", "Réessayer"}};
    tap("showEmail");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        server.fault("POST", "/users/me/emailchange", c.mode);
        changeEmail("cam@example.org");
        expectShown(c.shows);
        expectProperty(c.shows, c.property, c.says);
        picture(QString("profile-email-") + c.mode);
        // The QString makes this a comparison of texts; two const char* would be compared by
        // address.
        tap(c.shows == QString("ButtonRetry") ? c.shows : "EmailNotChanged/Close");
    }
    expectShown("CanvasEmailConfirmation");
    EXPECT_EQ(VelkUser::Instance().email, "cam@example.org");
}

// The sign-in popup tells a lost connection from a refusal.
TEST_F(Profile, ASignInThatFailsSaysWhetherItWasRefused)
{
    tap("showDeconnexion");
    tap("CanvasDeconnexion/Confirm");
    wait("Demarrage");
    launch();
    tap("ConnexionButton");
    struct Case {
        const char* fault;
        const char* password;
        const char* says;
    };
    // With "drop" the password is right, so only the connection can fail. A null fault plants
    // nothing, and the server itself refuses the wrong password.
    const Case cases[] = {{"drop", demo::password, "Vérifiez votre réseau"},
                          {nullptr, "not-hers", "Velkcup a refusé la connexion"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        if (c.fault)
            server.fault("POST", "/users/login", c.fault);
        type("RPassword", c.password);
        tap("ButtonNext");
        expectTextContains("NoConnexionDialogBox", c.says);
        picture(QString("sign-in-") + (c.fault ? "lost" : "refused"));
        tap("NoConnexionDialogBox/Close");
    }
}

// The explanations are made when they first open: over what opened them, and again after they close.
TEST_F(Profile, ExplanationsOpenOverWhatOpenedThem)
{
    tap("showMdp");
    tap("showForgotMdp1");
    // Strictly above: with equal z, the order in which the panels were made would decide which one
    // covers the other.
    EXPECT_GT(item("CanvasForgotMdp1")->z(), item("CanvasMdp")->z());
    tap("showForgotMdp2");
    picture("profile-no-password");
    tap("CanvasForgotMdp2/Close");
    tap("CanvasForgotMdp1/Close");
    expectHidden("CanvasForgotMdp1");
    tap("CanvasMdp/Cancel");

    tap("showAbonnement");
    tap("showAbonnementPub");
    tap("CanvasAbonnementPub/Close");
    tap("CanvasAbonnement/Close");
    expectHidden("CanvasAbonnement");
    tap("showAbonnement");
    expectShown("CanvasAbonnement");
}

TEST_F(Profile, AboutLeadsToTheTermsAndThePrivacyPage)
{
    tap("ImageMenu");
    tap("MenuAbout");
    tap("Terms");
    // The terms open as a link outside the app, whereas the privacy page is a scene of its own.
    EXPECT_EQ(openedLinks(), QStringList{server.rootUrl() + "/terms"});
    picture("about");
    tap("Privacy");
    wait("AProposRGPD");
    picture("privacy");
    tap("Back");
    tap("ImageMenu");
    // Going back leaves the About scene in place, with the menu opening over it.
    expectScenes({"Apropos", "Menu"});
}

} // namespace
} // namespace velk::test
