/*
 * Covers the wizard's section for inviting people to a trial: adding a guest to a team, listing,
 * searching, deleting, and asking for the spreadsheet template by mail. Each test opens a demo
 * event for editing, enters the section and compares the rows on screen with the guests stored by
 * the back end. Failures are set on the server beforehand, and the tests check that the screen
 * names the failure and that the action can be repeated.
 */
#include "journeys/wizard/PeopleJourney.h"

#include "trophy/state/VelkTrialsManager.h"

namespace velk::test {
namespace {

constexpr auto scene = "TrialCreateInvitations";

struct Invitations : PeopleJourney {
    // Rows are named after the guest's id, which the back end gives out, so the id is looked up by
    // e-mail: id "12" gives "PP,12". The guest must be stored before this is called. When none
    // matches, the text returned names no row and tells the reader which address was sought.
    QString rowOf(const QString& trialId, const QString& email)
    {
        for (const QJsonValue guest : stored("/trials/preusers/" + trialId).toArray()) {
            if (guest["email"] == email)
                return "PP," + guest["id"].toString();
        }
        return "no row for " + email;
    }
};

TEST_F(Invitations, InvitesIntoTheSecondOfTheTeamsJustMade)
{
    edit(demo::twoRaceDraft);
    openSection(scene);
    picture("guests-ways");
    tap("noDemand");
    tap("Panel2Choix/Close");
    expectText("NbreInvitations", "Nombre d'inscrits : 0");
    picture("guests-none");
    saveTo();

    // The teams are meant for the first of the two races.
    wizard().currentChildTrialNum = 0;
    openSection("TrialCreateEquipe");
    tap("participantAccessOff");
    tap("panelListeEquipes");
    for (int row = 0; const QString name : {"Aigles", "Loups"}) {
        tap("AddTeam");
        // The counter goes up only in the second call, so both fields belong to one row: "TE,0"
        // takes Aigles and A, "TE,1" takes Loups and L.
        type(QString("TE,%1/InputFieldTeamName").arg(row), name);
        type(QString("TE,%1/InputFieldTeamNumber").arg(row++), name.left(1));
    }
    saveTo("TrialCreateEquipe");
    saveTo();

    openSection(scene);
    expectHidden("Panel2Choix");
    tap("TxtButton");
    choose("genderfield", 2);
    type("lastnamefield", "Dahan");
    type("firstnamefield", "Inès");
    type("emailfield", "ines@example.org");
    // Entries count from 0 and the first is not a team, so 2 stands for Loups.
    choose("teamfield", 2);
    tap("ButtonConfirmer");
    expectText("ParticipantJustAdded", "Inès Dahan");
    tap("PanelEnregistrementReussi/Close");
    const QString row = rowOf(wizard().ChildsTrial[0]->id, "ines@example.org");
    expectText(row + "/Info1", "Loups");

    // The guest belongs to the first race alone, so the second still counts nobody.
    choose("ChildrenDropdown", 1);
    expectText("NbreInvitations", "Nombre d'inscrits : 0");
    expectHidden(row);
}

TEST_F(Invitations, TrialsThatDidNotComeAreNotTheWholeEvent)
{
    const QString event = demo::twoRaceDraft.id;
    const QString children = "/trials/search/" + event;
    edit(demo::twoRaceDraft);
    idle();
    // Editing has already loaded the event's trials. Forgetting them forces the section to ask for
    // them again, and that request is then held.
    VelkTrialsManager::Instance().forgetChildren(event);
    server.clearRequests();
    server.hold("POST", children);
    openSection(scene);
    expectScenes({scene, "NoConnexion"});
    // While the trials are unknown, the section must not fall back on the guests of the event as a
    // whole.
    EXPECT_THAT(server.requests("GET", "/trials/preusers/" + event), testing::IsEmpty());
    picture("guests-unread");

    server.clearFaults();
    tap("ButtonRetry");
    expectText("NbreInvitations", "Nombre d'inscrits : 0");
    // One request was held and one came from the retry. After it, guests are read once, for the
    // first trial only.
    EXPECT_EQ(server.requests("POST", children).size(), 2);
    EXPECT_THAT(server.requests("GET", "/trials/preusers/" + event), testing::IsEmpty());
    EXPECT_THAT(server.requests("GET", "/trials/preusers/" + wizard().ChildsTrial[0]->id),
                testing::SizeIs(1));
}

TEST_F(Invitations, SearchesAndDeletes)
{
    edit(demo::teamEvent);
    const QJsonObject other{{"first_name", "Zoé"}, {"last_name", "Émery"}, {"email", "zoe@example.org"}};
    // The guest is put straight into the back end before the section opens, so the list has two
    // people to sort and search.
    server.data(demo::organiser.email, "POST",
                QString("/trials/preusers/preregister/json/") + demo::teamEvent.id,
                QJsonObject{{"users", QJsonArray{other}}});
    const QString zoe = rowOf(demo::teamEvent.id, "zoe@example.org");
    const QString hugo = rowOf(demo::teamEvent.id, demo::invited.email);
    // A list that could not be read says why, not that there is no one; a lost one is read from the overlay.
    expectFailures({.method = "GET",
                    .path = "/trials/preusers/",
                    .act = [&] { openSection(scene); },
                    .lost = [&] { wait("NoConnexion"); },
                    .popup = "NotRead",
                    .picture = "guests-not-read-",
                    .close =
                        [&] {
                            tap("NotRead/Close");
                            // Going back to the hub lets the next failure open the section afresh.
                            open(hub);
                            idle();
                        }});
    idle();
    tap("Panel2Choix/Close");
    // The É of Émery has to sort as an E, above the guest that "lefev" finds, although its code
    // point comes after L. Sorting by first name would put Zoé last.
    EXPECT_LT(item(zoe)->y(), item(hugo)->y());
    picture("guests");
    tap("PanelLoupeRecherche");
    typeKeys("lefev");
    expectHidden(zoe);
    expectText(hugo + "/Numero", "N°7");
    picture("guests-search");
    // The second tap ends the search and brings back the row that is deleted next.
    tap("PanelLoupeRecherche");

    // A removal that was not done says why over the question, which stays; a lost one is sent again.
    tap(zoe + "/PanelCroix");
    expectFailures({.method = "DELETE",
                    .path = "/preusers/",
                    .act = [&] { tap("PanelConfirmDeletePreUser/Confirm"); },
                    .lost = [&] { wait("NoConnexion"); },
                    .popup = "NotRemoved",
                    .picture = "guest-not-removed-",
                    .close =
                        [&] {
                            tap("NotRemoved/Close");
                            expectShown(zoe);
                        }});
    expectText("NbreInvitations", "Participants (1)");
    expectHidden(zoe);
}

TEST_F(Invitations, WithoutTheRightNobodyIsAddedOrDeleted)
{
    edit(demo::draftEvent);
    // The right is withdrawn before the section opens. The guests' names stay readable, while the
    // ways to add or delete are hidden.
    wizard().currentTrial->user_trial.add_users_permitted = false;
    openSection(scene);
    expectShown("Prenom_Nom");
    for (const char* name : {"TxtButton", "PanelCroix", "Adressemail"})
        expectHidden(name);
}

TEST_F(Invitations, TheTemplateCanBeAskedForAgainAfterAFailure)
{
    editPrivateEvent();
    openSection(scene);
    expectText("NbreInvitations", "Nombre d'invités : 3");
    // An event that already has guests does not open with the choice of ways to invite. The help
    // button brings it up.
    expectHidden("Panel2Choix");
    tap("PanelAide");
    tap("Panel2Choix/Confirm");
    expectText("emailExcelResults", demo::organiser.email);
    picture("guests-template");
    server.fault("POST", "/file/template/", "500");
    tap("PanelExcel/Confirm");
    idle();
    // The panel stays open after the failed request, so the same button sends it again. Only the
    // second attempt leads to a mail.
    tap("PanelExcel/Confirm");
    tap("PanelEmailEnvoye/Close");
    EXPECT_EQ(server.outbox().size(), 1);
    tap("ImageBackTrialCreateInvites");
    expectScenes({hub});
}

} // namespace
} // namespace velk::test
