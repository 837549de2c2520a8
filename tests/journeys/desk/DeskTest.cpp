/*
 * Checks how order notes are read, then drives the registration desk as its operator: registering
 * a runner, finding the runner again by race and bib, recording a medal order and handing the
 * device over to the runner's account. The Desk fixture turns the desk's menu on before the launch
 * and restores the flag afterwards, as VelkParameters is shared by the whole process.
 * openFromMenu() signs the organiser in, so it comes first. The longest test builds up one record,
 * and each part relies on what the part before it saved.
 */
#include "journeys/support/Journey.h"

#include "account/desk/MedalOrder.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkUser.h"

namespace velk::test {
namespace {

TEST(MedalOrder, ReadsTheNotes)
{
    const struct {
        const char* notes;
        bool engraved;
        bool paid;
        const char* comment;
        const char* summary;
        const char* englishSummary;
    } cases[]{
        {"", false, false, "", "Pas d'achats", "No purchase"},
        {"Cde Médaille Gravée#Réglée#chèque #12", true, true, "chèque #12", "Gravée / Réglé",
         "Engraved / Paid"},
        {"Cde Médaille Non Gravée#Non Réglée#", false, false, "", "Non Gravée / Non Réglé",
         "Not engraved / Not paid"},
        {"stand #4#B", false, false, "stand #4#B", "Pas d'achats", "No purchase"},
    };
    // Two fields are cut off at '#' and the rest is kept whole, so "chèque #12" keeps its own
    // mark. Notes that do not begin as an order, such as "stand #4#B", become the comment
    // unchanged, with both flags false.
    for (const auto& expected : cases) {
        const MedalOrder order = MedalOrder::read(expected.notes);
        EXPECT_EQ(std::tie(order.engraved, order.paid, order.comment),
                  std::tuple(expected.engraved, expected.paid, QString(expected.comment)))
            << expected.notes;
        // The notes travel in French; the summary is in the language of the desk.
        I18n::SetLocale("fr-FR");
        EXPECT_EQ(order.summary(), expected.summary) << expected.notes;
        I18n::SetLocale("en-US");
        EXPECT_EQ(order.summary(), expected.englishSummary) << expected.notes;
    }
}

struct Desk : Journey {
    // The member initialiser has already saved the old flag when this body runs, so the destructor
    // can put it back.
    Desk() { VelkParameters::DeskMenu = true; }
    ~Desk() override { VelkParameters::DeskMenu = m_deskMenu; }
    Q_DISABLE_COPY_MOVE(Desk)

    void openFromMenu(const QString& item)
    {
        launchSignedIn(demo::organiser.email);
        wait("TrophyList");
        tap("ImageMenu");
        tap(item);
    }
    void search(const QString& race, const QString& bib)
    {
        tap(race);
        type("RDossardNumber", bib);
        tap("ButtonVoir");
    }

private:
    const bool m_deskMenu = VelkParameters::DeskMenu;
};

TEST_F(Desk, PreRegistersChecksInRecordsAnOrderAndHandsOver)
{
    openFromMenu("PanelMenuInscription");
    type("RDossardNumber", "501");
    tap("Madame");
    type("RSurname", "Inès");
    type("RName", "Da");
    type("REmail", "ines@example.org");
    type("RPhone", "0612345678");
    tap("Valider");
    expectShown("RNameError");
    picture("desk-register");
    type("RName", "Dahan");
    tap("Valider");
    tap("panelEpreuveManquante/Close");
    tap("Junior");
    // Refuses one request, so that the same form, sent again unchanged, succeeds.
    server.fault("POST", "preregister", "refuse");
    tap("Valider");
    tap("panelRegisterKO/Close");
    tap("Valider");
    // The code begins with the last four digits of the phone: 0612345678 gives 5678.
    const QString code = text("CodePin");
    EXPECT_TRUE(code.startsWith("5678 A"));
    EXPECT_EQ(expectRequest("POST", "preregister").json()["prospect_group"], "Gorvane 2019 Juniors");
    picture("desk-registered");
    tap("panelRegisterOk/Close");

    tap("GotoCheckIn");
    search("Junior", "501");
    expectText("CodePin", code);
    expectText("AppInstallee", "APP NON INSTALLEE");
    tap("ButtonCommande");
    tap("Grave");
    tap("Paid");
    tap("ButtonConfirm");
    // An engraved medal needs a city; with NotGrave the same order is confirmed without one.
    expectShown("RAdressCityError");
    picture("desk-order");
    tap("NotGrave");
    tap("ButtonConfirm");
    tap("panelConfirmCommand/Confirm");

    // The payment is not lost to the next search, nor shown as saved when it was refused.
    server.fault("", "/users/", "refuse");
    tap("ButtonVoir");
    tap("panelEnregistrer/Confirm");
    tap("panelRegisterKO/Close");
    tap("Enregistrer");
    tap("panelRegisterOk/Close");
    search("Junior", "501");
    expectText("SyntheseCommande", "Non Gravée / Réglé");
    picture("desk-check-in");

    // A refused sign-in must leave the operator's session in place. The second tap, with the fault
    // spent, changes to the runner's account.
    server.fault("POST", "/users/login", "refuse");
    tap("GotoUserAccount");
    idle();
    EXPECT_EQ(VelkUser::Instance().email, demo::organiser.email);
    tap("GotoUserAccount");
    wait("Accueil");
    EXPECT_EQ(VelkUser::Instance().prenom, "Inès");
}

TEST_F(Desk, ASearchSurvivesALostConnectionAndNobodyIsNeverSaved)
{
    openFromMenu("PanelMenuCheckInscription");
    server.fault("GET", "Number=", "drop", Standin::always);
    search("Vintage", demo::sharedBib);
    wait("NoConnexion");
    server.clearFaults();
    tap("ButtonRetry");
    expectTextContains("AutreCompteContenu", "Installée :");
    picture("desk-two-accounts");

    search("Vintage", "9999");
    tap("BlocEchecRecherche/Close");
    tap("Vintage");
    type("RDossardNumber", "9999");
    type("RSurname", "Jo");
    type("RName", "Roy");
    type("REmail", "jo@example.org");
    // Forgets the searches, so that the list checked below holds just what Enregistrer sends:
    // nothing, as bib 9999 matched nobody.
    server.clearRequests();
    tap("Enregistrer");
    expectShown("panelRegisterKO");
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
} // namespace velk::test
