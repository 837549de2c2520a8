/*
 * Drives one event through the app by its controls alone, from the order for its medals to a photo
 * of the awarded trophy, with two accounts taking turns on one device. The steps share no fields
 * that change: what one leaves behind, on the server and on the open screen, is what the next
 * starts from, so their order is fixed. The organiser's steps lead out from the event's hub and
 * back to it, and a sign-out separates the turns. Names and times typed early are looked for again
 * much later, in lists, mails and the server's answers.
 */
#pragma once

#include "journeys/wizard/WizardJourney.h"
#include "trophy/viewer/VelkUITrophy.h"

namespace velk::test {

/// Two people in one run of the app, which each signs in by its start screen: an organiser who makes an event
/// from nothing, and a participant who joins it and receives its medal.
struct CrossRoleJourney : WizardJourney {
    /// Has no account before the journey.
    static constexpr demo::Account organiser{"ines@example.org", "Inès", "Dahan"};
    // Signs in without ever signing up here, so this account must be known to the server before
    // the journey starts.
    static constexpr demo::Account participant = demo::newcomer;
    static constexpr auto guest = "zoe@example.org";
    static constexpr auto eventName = "Foulées du Canal";
    static constexpr auto eventCode = "CANAL26";
    static constexpr auto medalName = "Écluse d'or";
    static constexpr auto categoryName = "Canal";
    // The scene that must be back on top after each photo is framed in designTheMedal.
    static constexpr auto designer = "TrialCreateCreationMedals";

    /// The whole journey, from an empty account to the shared trophy.
    void acrossRoles()
    {
        untilTheTrophy();
        keepAndShare();
    }
    // Stops with the trophy on screen, so that a test can look at it before keepAndShare turns it
    // and moves on.
    void untilTheTrophy()
    {
        launch();
        signUp(organiser);
        declineTheCode();
        orderCustomMedals();
        describeTheEvent();
        designTheMedal();
        giveTheMedalToEveryone();
        invite(guest);
        launchTheEvent();
        // Launching ends on the list of events, where the menu's icon has this other name.
        signOut("ImageMenuTrialList");

        signIn(participant);
        joinByTheCode();
        // Joining ends on the collection, where the default icon name holds.
        signOut();

        signIn(organiser);
        declineTheCode();
        enterTheResultAndDistribute();
        signOut("ImageMenuTrialResults");

        signIn(participant);
        // No declineTheCode before this: the award comes first, and the offer is declined in
        // fileIntoANewCategory, once the trophy is closed.
        receiveTheTrophy();
    }
    void keepAndShare()
    {
        examineTheTrophy();
        fileIntoANewCategory();
        shareAPhoto();
    }

    // Each sign-in from the start screen ends with the offer of an event's code, once the collection is in.
    void signUp(const demo::Account& person)
    {
        tap("Inscription1Button");
        type("REmail", person.email);
        type("RPassword", demo::password);
        tap("ButtonNext");
        // The field names mislead: RSurname takes the first name and RName the last name.
        type("RSurname", person.firstName);
        type("RName", person.lastName);
        tap("ButtonRejoignez");
        wait("TrophyList");
    }
    void signIn(const demo::Account& person)
    {
        tap("ConnexionButton");
        type("REmail", person.email);
        type("RPassword", demo::password);
        tap("ButtonNext");
        wait("TrophyList");
    }
    // Needs the offer to be open, so it follows a sign-in. The offer must go before the menu can
    // be used; joinByTheCode confirms the same block instead.
    void declineTheCode() { tap("BlocCodeEvent/Cancel"); }
    /// The menu's icon has a name of its own on some screens.
    void openMenu(const QString& entry, const QString& icon = "ImageMenu")
    {
        tap(icon);
        tap(entry);
    }
    void signOut(const QString& menuIcon = "ImageMenu")
    {
        openMenu("MenuSignOut", menuIcon);
        // The next signIn taps a button of the start screen, so that screen has to be there first.
        wait("Demarrage");
    }

    // Starts from the collection and ends on the new event's hub, which the next steps need open.
    void orderCustomMedals()
    {
        openMenu("MenuCreate");
        tap("PublicEvent");
        tap("PanelCustom");
        tap("Continue");
        type("nbParticipants", "50");
        tap("Continue");
        tap("Continue");
        placeTheOrder();
        picture("roles-order");
        tap("panelCommandeValidee/Continue");
        expectScenes({"TrialCreate"});
    }
    // Fills three panels of the hub, saving after each one because the next panel is tapped on the
    // hub. The texts checked last show that the name and the code reached the hub's summary.
    void describeTheEvent()
    {
        tap("PanelDesignation");
        type("eventName", eventName);
        saveTo();
        tap("PanelEpreuves");
        choose("dropdownTrialType", 1);
        type("trialTypeName", "Chrono");
        choose("dropdownResultType", 1);
        // Decides how the result reads later: the digits 003512 come out as 00:35:12.
        type("trialResultFormat", "hh:mm:ss");
        saveTo();
        tap("PanelVisibilite");
        type("eventCode", eventCode);
        saveTo();
        expectText("txtName", eventName);
        expectText("txtVisibility", "Avec code d'accès");
        picture("roles-hub");
    }
    // Makes a square of one plain colour, picks it as the user's photo and accepts its framing.
    // Both calls write the same photo.png, so a photo must be picked before the next one replaces
    // it.
    void frameAPhoto(const QString& button, const QColor& colour)
    {
        tap(button);
        QImage photo(900, 900, QImage::Format_RGB32);
        photo.fill(colour);
        photo.save(folder.filePath("photo.png"));
        pick(folder.filePath("photo.png"));
        tap("NewSuivantButton");
        expectScenes({designer});
    }
    void designTheMedal()
    {
        tap("PanelCreation");
        tap("PanelMedaille");
        tap(idOf("Soleil", &VelkUser::CatalogTemplateTrophies));
        // Magenta is the colour that CrossRoleTest counts on the trophy and in the shared photo;
        // another colour here would fail that test.
        frameAPhoto("NewPastille", Qt::magenta);
        frameAPhoto("PhotoFond", Qt::darkGreen);
        tap("BoutonOK");
        tap("BlocEnregistrer/Confirm");
        type("medalName", medalName);
        tap("PanelNomMedaille/Confirm");
        tap("panelTrophyCreated/Close");
        expectScenes({"TrialCreate"});
    }
    void giveTheMedalToEveryone()
    {
        tap("PanelAttribution");
        tap("0/ImageTrophyModel");
        expectScenes({"TrialCatalogue"});
        tap("panelPersoOff");
        // Finds by its name the medal that designTheMedal saved, so the design has to be finished
        // first.
        tap(idOf(medalName));
        expectText("TextMedalName", medalName);
        picture("roles-attribution");
        saveTo();
    }
    // Adds one person with a fixed name and the given address. The count of 1 at the end holds for
    // the event's first invitation only, and a second call would fail on it.
    void invite(const QString& email)
    {
        tap("PanelInvitations");
        tap("Panel2Choix/Close");
        tap("TxtButton");
        choose("genderfield", 2);
        type("lastnamefield", "Roy");
        type("firstnamefield", "Zoé");
        type("emailfield", email);
        tap("ButtonConfirmer");
        tap("PanelEnregistrementReussi/Close");
        expectText("NbreInvitations", "Nombre d'inscrits : 1");
        saveTo();
    }
    void launchTheEvent()
    {
        tap("PanelLancerEvent");
        // The wording is that of a single invitation; inviting more people would change both the
        // number and the sentence.
        expectText("BlocEventMail",
                   "Votre événement est prêt à être lancé et 1 mail va être envoyé à la personne inscrite.");
        tap("BlocEventMail/Confirm");
        tap("BlocEventComplet/Close");
        wait("TrialList_NEW");
        EXPECT_TRUE(wasMailed(guest, QString("Invitation : ") + eventName));
    }

    void joinByTheCode()
    {
        // Typed as canal26 although the event was saved with CANAL26, which checks that the code
        // is accepted whatever its case.
        type("inputCode", QString(eventCode).toLower());
        tap("BlocCodeEvent/Confirm");
        expectText("EventNameTitle", eventName);
        picture("roles-join");
        choose("genderfield", 1);
        type("birthdayfield", "01021990");
        tap("ButtonConfirmer");
        tap("PanelEnregistrementReussi/Close");
        expectScenes({"TrophyList"});
    }
    /// Gives the participant the first place.
    void enterTheResultAndDistribute()
    {
        openMenu("MenuCreate");
        tap("PublicEvent");
        tap("PanelResultats");
        tap("noDemand");
        tap("Panel3Choix/Close");
        // The row is named after the participant's id, which the server holds. It is read with a
        // request in the participant's name, while the organiser stays signed in to the app.
        const QString row = "PU," + server.data(participant.email, "GET", "/users/me")["id"].toString();
        type(row + "/InputFieldScore1", "003512\n");
        tap("ButtonValider");
        expectText("TxtDetail", "1 trophée va être distribué à l'un des participants");
        tap("PanelDistributionReussie/Confirm");
        picture("roles-distribution");
        tap("PanelDistributionDone/Close");
        // Once distributed, the field that took the digits shows the place and the formatted time,
        // the same text the participant sees in receiveTheTrophy.
        expectText(row + "/InputFieldScore1", "1er / 00:35:12");
        expectShown(row + "/Medailledistribuee");
        EXPECT_TRUE(wasMailed(participant.email, "Votre trophée vous attend"));
    }

    void receiveTheTrophy()
    {
        // The award opens by itself after the sign-in, and Continue leads from it to the trophy.
        wait("Remise");
        expectText("txtEvent", eventName);
        picture("roles-award");
        tap("Continue");
        wait("Trophy");
        expectText("TextPlace", "1er / 00:35:12");
    }
    void examineTheTrophy()
    {
        tap("Icone Examiner");
        const world::Node& trophy = *VelkUITrophy::find()->exhibit.Obj;
        // A copy of the direction before the drag, while trophy is a reference that follows the
        // turn. For unit vectors, a product under 0.9 means a turn of more than about 26 degrees.
        const QVector3D facing = trophy.forward();
        drag({100, 400}, {300, 420});
        waitUntil("a turn", [&] { return QVector3D::dotProduct(trophy.forward(), facing) < 0.9f; });
        picture("roles-examine");
        tap("canvasRetourExaminer");
    }
    void fileIntoANewCategory()
    {
        tap("PanelRetour");
        declineTheCode();
        tap("PanelFiltreCategories");
        tap("CreateCategory");
        tap("Personnalisée");
        type("Name", categoryName);
        tap("Bleu");
        tap("BoutonOK");
        wait("CategoriesAddMedalExist");
        tap(rowShowing(eventName));
        tap("BoutonOK");
        expectText("TextFiltreCategories", QString(categoryName) + " ▼");
        // Read back from the server, so that a category shown on screen but not stored would fail.
        const QJsonValue result = server.data(participant.email, "GET", "/users/me/results")[0];
        EXPECT_EQ(result["trial"]["event_name"], eventName);
        EXPECT_EQ(result["categories"][0]["name"], categoryName);
    }
    void shareAPhoto()
    {
        // Starts from the collection, where fileIntoANewCategory ends, still filtered by the new
        // category that holds this trophy.
        tap(rowShowing(eventName));
        wait("Trophy");
        tap("Icone Partager");
        expectTextContains("TextEventEpreuveFB", eventName);
        picture("roles-share");
        tap("takePhoto");
        // The file is awaited before the request is checked, since saving the photo takes time
        // after the tap.
        waitUntil("the shared photo", [this] { return !sharedFiles().isEmpty(); });
        expectRequest("POST", "/results/sharing");
        tap("quitter");
        expectScenes({"Trophy"});
    }
    bool wasMailed(const QString& to, const QString& subject) const
    {
        // Looks at the outbox once, without waiting, and wants the address and the whole subject
        // to match exactly.
        return std::ranges::any_of(server.outbox(), [&](const Standin::Message& mail) {
            return mail.to == to && mail.subject == subject;
        });
    }
    /// The first row or tile that shows that text.
    QString rowShowing(const QString& text)
    {
        // The text alone could also match a title, so the name must hold a comma, as names of rows
        // do, such as PU and an id. The tree is read anew on each try, since rows may appear late.
        QString found;
        waitUntil("a row of " + text, [&] {
            for (const QJsonValue item : tree()) {
                if (item["text"] == text && item["name"].toString().contains(','))
                    return !(found = item["name"].toString()).isEmpty();
            }
            return false;
        });
        return found;
    }
};

} // namespace velk::test
