/*
 * Covers the team settings of an event and the list of its teams, from the switches to the PATCH
 * that sends the whole list. Edits stay on the screen until OK or a way out that saves them; the
 * tests check the requests and wizard().currentTrial on both sides of that point.
 */
#include "journeys/wizard/PeopleJourney.h"

namespace velk::test {
namespace {

struct Teams : PeopleJourney {
    void addTeam(int row, const QString& name, const QString& number)
    {
        tap("AddTeam");
        type(QString("TE,%1/InputFieldTeamName").arg(row), name);
        type(QString("TE,%1/InputFieldTeamNumber").arg(row), number);
    }
};

TEST_F(Teams, RequestingATeamImpliesUsingTeams)
{
    edit(demo::draftEvent);
    openSection("TrialCreateEquipe");
    expectHidden("panelListeEquipes");
    tap("participantAccessOff");
    expectShown("teamTrialOn");
    expectText("trialNbTeams", "0");
    picture("teams");
    // Ending the use of teams also drops the request for one. Turning teams on again does not
    // restore it, hence use_teams true and team_requested false.
    tap("teamTrialOn");
    expectShown("participantAccessOff");
    tap("teamTrialOff");
    saveTo();

    const QJsonValue sent = lastUpdate();
    EXPECT_EQ(sent["use_teams"], true);
    EXPECT_EQ(sent["team_requested"], false);
    EXPECT_EQ(sent["team_label"], "Sélectionnez votre équipe");
}

TEST_F(Teams, RefusesDuplicatesAndGapsThenSavesTheWholeList)
{
    edit(demo::draftEvent);
    tap("PanelEpreuves");
    tap("PanelEquipe");
    wait("TrialCreateEquipe");
    tap("participantAccessOff");
    tap("panelListeEquipes");
    addTeam(0, "Zèbres", "1");
    addTeam(1, "Aigles", "1");
    tap("BoutonOK");
    // Two teams numbered 1 are reported as a duplicate, not as missing information. Closing the
    // message empties the second number, and that gap then makes AddTeam refuse another row.
    expectHidden("PanelInfoNonRenseignee");
    picture("teams-duplicate");
    tap("PanelDoublon/Close");
    expectText("TE,1/InputFieldTeamNumber", "");
    tap("AddTeam");
    tap("PanelInfoNonRenseignee/Close");
    type("TE,1/InputFieldTeamNumber", "2");
    addTeam(2, "Loups", "3");
    tap("PanelDustBin");
    picture("teams-list");
    tap("TE,0/PanelSupprimer");
    // The rows move up after a removal: Aigles goes from TE,1 to TE,0.
    expectText("TE,0/InputFieldTeamName", "Aigles");
    EXPECT_THAT(server.requests("PATCH", "/teams/"), testing::IsEmpty());

    server.fault("PATCH", "/teams/", "refuse");
    tap("BoutonOK");
    wait("TrialCreateSaveError");
    // A refused save leaves the event without the teams; the list on screen is kept, so Confirm
    // can send Aigles and Loups again.
    EXPECT_TRUE(wizard().currentTrial->teams.isEmpty());
    tap("Confirm");
    expectScenes({"TrialCreateEquipe"});
    expectText("trialNbTeams", "2");
    EXPECT_EQ(stored(QString("/trials/teams/") + demo::draftEvent.id).toArray().size(), 2);
}

TEST_F(Teams, AnEditedNameIsNotLostSilently)
{
    edit(demo::teamEvent);
    openSection("TrialCreateEquipeInfos");
    type("TE,0/InputFieldTeamName", "Autres");
    tap("Back");
    expectScenes({"TrialCreateEquipeInfos", "PopupConfirmerOK"});
}

TEST_F(Teams, ANewTeamKeepsItsIdAfterTheAssistedService)
{
    edit(demo::draftEvent);
    openSection("TrialCreateEquipeInfos");
    addTeam(0, "Aigles", "1");
    tap("PanelServicePlus");
    wait("ServicePlus");
    // Leaving for the service has already sent the list once, so the team has its id. The second
    // PATCH must carry the same one, or the team would count as another.
    const QString id = wizard().currentTrial->teams.value(0).id;
    tap("Back");
    expectScenes({"TrialCreateEquipeInfos"});
    saveTo();
    EXPECT_EQ(expectRequest("PATCH", "/teams/", 2).json()["teams"][0]["id"], id);
}

} // namespace
} // namespace velk::test
