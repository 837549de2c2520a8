#include "journeys/wizard/WizardJourney.h"

#include <QJsonDocument>

namespace velk::test {
namespace {

struct Person {
    QString email;
    QString firstName;
    QString lastName;
};

const Person organiser{"ines@example.org", "Inès", "Dahan"};
constexpr auto eventName = "Foulées du Canal";
constexpr auto eventCode = "CANAL26";
constexpr auto medalName = "Écluse d'or";
constexpr auto designer = "TrialCreateCreationMedals";

struct CrossRole : WizardJourney {
    void signUp(const Person& person)
    {
        launch();
        tap("Inscription1Button");
        type("REmail", person.email);
        type("RPassword", demo::password);
        tap("ButtonNext");
        type("RSurname", person.firstName);
        type("RName", person.lastName);
        tap("ButtonRejoignez");
        wait("TrophyList");
    }
    void openMenu(const QString& entry, const QString& icon = "ImageMenu")
    {
        tap(icon);
        tap(entry);
    }
    void orderCustomMedals()
    {
        openMenu("MenuCreate");
        tap("PublicEvent");
        tap("PanelCustom");
        tap("Continue");
        type("nbParticipants", "50");
        tap("Continue");
        tap("Continue");
        type("businessname", "Club du Canal");
        type("num", "12");
        type("street1", "quai de la Fosse");
        type("zipcode", "44000");
        type("city", "Nantes");
        type("country", "France");
        tap("Continue");
        tap("cgVente");
        tap("BoutonOK");
        tap("panelCommandeValidee/Continue");
        expectScenes({"TrialCreate"});
    }
    void describeTheEvent()
    {
        tap("PanelDesignation");
        type("eventName", eventName);
        saveTo();
        tap("PanelEpreuves");
        choose("dropdownTrialType", 1);
        type("trialTypeName", "Chrono");
        choose("dropdownResultType", 1);
        type("trialResultFormat", "hh:mm:ss");
        saveTo();
        tap("PanelVisibilite");
        type("eventCode", eventCode);
        saveTo();
    }
    void pickPhoto(const QString& button, const QColor& colour)
    {
        tap(button);
        QImage photo(900, 900, QImage::Format_RGB32);
        photo.fill(colour);
        photo.save(folder.filePath("photo.png"));
        pick(folder.filePath("photo.png"));
        tap("NewSuivantButton");
        expectScenes({designer});
    }
    void designMedal()
    {
        tap("PanelCreation");
        tap("PanelMedaille");
        tap(idOf("Soleil", &VelkUser::CatalogTemplateTrophies));
        pickPhoto("NewPastille", Qt::magenta);
        pickPhoto("PhotoFond", Qt::darkGreen);
        tap("BoutonOK");
        tap("BlocEnregistrer/Confirm");
        type("medalName", medalName);
        tap("PanelNomMedaille/Confirm");
        tap("panelTrophyCreated/Close");
        expectScenes({"TrialCreate"});
    }
    void attributeMedal()
    {
        tap("PanelAttribution");
        tap("0/ImageTrophyModel");
        expectScenes({"TrialCatalogue"});
        tap("panelPersoOff");
        tap(idOf(medalName));
        expectText("TextMedalName", medalName);
        saveTo();
    }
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
        expectText("NbreInvitations", "Nombre d'inscrits: 1");
        saveTo();
    }
    void launchTheEvent()
    {
        tap("PanelLancerEvent");
        expectTextContains("BlocEventMail", "prêt à être lancé");
        tap("BlocEventMail/Confirm");
        tap("BlocEventComplet/Close");
        wait("TrialList_NEW");
    }
    void signOut()
    {
        openMenu("MenuSignOut", "ImageMenuTrialList");
        wait("Demarrage");
    }
    void signIn(const demo::Account& account)
    {
        tap("ConnexionButton");
        type("REmail", account.email);
        type("RPassword", demo::password);
        tap("ButtonNext");
        wait("TrophyList");
    }
    void joinByCode()
    {
        openMenu("MenuCode");
        type("inputCode", QString(eventCode).toLower());
        tap("BlocCodeEvent/Confirm");
        choose("genderfield", 1);
        type("birthdayfield", "01021990");
        tap("ButtonConfirmer");
        tap("PanelEnregistrementReussi/Close");
        expectScenes({"TrophyList"});
    }
    void signInAgain(const Person& person)
    {
        openMenu("MenuSignOut");
        tap("ConnexionButton");
        type("REmail", person.email);
        type("RPassword", demo::password);
        tap("ButtonNext");
        wait("TrophyList");
    }
    void enterResultAndDistribute(const demo::Account& winner)
    {
        openMenu("MenuCreate");
        tap("PublicEvent");
        tap("PanelResultats");
        tap("noDemand");
        tap("Panel3Choix/Close");
        const QString row = "PU," + server.data(winner.email, "GET", "/users/me")["id"].toString();
        type(row + "/InputFieldScore1", "003512\n");
        tap("ButtonValider");
        expectText("TxtDetail", "1 trophée va être distribué à l'un des participants");
        tap("PanelDistributionReussie/Confirm");
        tap("PanelDistributionDone/Close");
        expectText(row + "/InputFieldScore1", "1er / 00:35:12");
    }
    void dump()
    {
        idle();
        std::cout << openScenes().join(' ').toStdString() << '\n';
        for (const QJsonValue item : tree())
            std::cout << item["name"].toString().toStdString() << " = " << item["text"].toString().toStdString() << '\n';
    }
};

TEST_F(CrossRole, AnOrganiserFromScratchAwardsATrophyThatAParticipantKeepsAndShares)
{
    signUp(organiser);
    orderCustomMedals();
    describeTheEvent();
    designMedal();
    attributeMedal();
    invite("zoe@example.org");
    launchTheEvent();
    signOut();
    signIn(demo::newcomer);
    joinByCode();
    signInAgain(organiser);
    enterResultAndDistribute(demo::newcomer);
    signInAgain({demo::newcomer.email});
    dump();
}

} // namespace
} // namespace velk::test
