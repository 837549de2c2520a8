/*
 * Drives the main menu for a signed-in newcomer: what it shows, signing out, signing in by a
 * participant's code and changing the language. SetUp() leaves each test with the menu open over
 * the collection. A further launch() inside a test stands for a restart and shows what was stored.
 */
#include "journeys/support/Journey.h"

#include "frame/state/VelkUser.h"

namespace velk::test {
namespace {

struct Menu : Journey {
    void SetUp() override
    {
        launchSignedIn(demo::newcomer.email);
        wait("TrophyList");
        tap("ImageMenu");
    }
    void enterCode(const QString& code)
    {
        type("inputCode", code);
        tap("BlocCodeEvent/Confirm");
    }
};

TEST_F(Menu, ShowsTheUserAndTheCurrentScreenAndSignsOut)
{
    expectText("PrenomNom", "Théo Garnier");
    expectShown("MenuTrophies/Selected");
    // The registration desk is for the desk operator's build alone.
    EXPECT_FALSE(shown("PanelMenuInscription"));
    EXPECT_FALSE(shown("PanelMenuCheckInscription"));
    picture("menu");
    tap("PanelGlobalMenu");
    expectScenes({"TrophyList"});
    EXPECT_FALSE(VelkUser::Instance().IsMenuActive);

    tap("ImageMenu");
    // Seven taps on the label end in the cache being cleared, which the label then reports.
    for (int taps = 0; taps < 7; ++taps)
        tap("AproposTxt");
    expectText("AproposTxt", "ClearCache Done");
    tap("MenuSignOut");
    expectShown("ConnexionButton");
    launch();
    expectShown("ConnexionButton");
}

TEST_F(Menu, AParticipantsCodeSignsInAndARefusedOneLeavesNobodySignedIn)
{
    const QString code = QString(demo::codeDigits) + demo::codePin;
    tap("MenuCode");
    expectShown("MenuCode/Selected");
    // Stays on until cleared, so a repeated request cannot slip through. The refusal set after it
    // is spent by one try, so the third entry of the same code signs in.
    server.fault("POST", "/users/login", "drop", Standin::always);
    enterCode(code);
    idle();
    expectCause("panelCodeIncorrect", "lost");
    server.clearFaults();
    server.fault("POST", "/users/login", "refuse");
    enterCode(code);
    idle();
    expectCause("panelCodeIncorrect", "");
    EXPECT_FALSE(VelkUser::Instance().Userloaded);

    enterCode(code);
    waitUntil("the participant", [] { return VelkUser::Instance().prenom == demo::codeUser.firstName; });
    expectHidden("PanelMenu");
}

TEST_F(Menu, ALanguageAppliesAtOnceAndSurvivesARestart)
{
    tap("MenuSettings");
    expectText("DropDownLanguageSelect", "Français");
    picture("language");
    // Option 0 is English, as the title and the en-US request below confirm.
    choose("DropDownLanguageSelect", 0);
    tap("Confirm");
    expectScenes({"TrophyList"});
    expectText("Title", "My collection");
    expectTextContains("Add Trophy", "Another trophy?");
    expectRequest("", "en-US");

    launch();
    wait("TrophyList");
    expectText("Title", "My collection");
}

} // namespace
} // namespace velk::test
