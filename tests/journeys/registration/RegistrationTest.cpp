/*
 * Fills in the registration form in its different modes and compares the screen, the requests and
 * the outcome handed to the caller. formFor looks up an event and builds a configuration whose
 * callback stores the outcome in outcomes and closes the form; show then opens it. A failed or
 * refused attempt must not reach the callback, while success and cancelling do. The last tests
 * check the rules for birth dates and names without the app.
 */
#include "journeys/support/Journey.h"

#include "account/registration/RegistrationRules.h"
#include "account/state/RegistrationForm.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/state/VelkUser.h"

namespace velk::test {
namespace {

using enum RegistrationMode;

struct Registration : Journey {
    void signIn(const demo::Account& account)
    {
        launchSignedIn(account.email);
        wait("TrophyList");
        idle();
        open("Gallery");
    }
    // Fetches the event by its code through the app's own client, so the app has to be running.
    // The callback keeps a pointer to the fixture and must not be called after the test has ended.
    // If no event is found, value(0) gives an empty one instead of failing here.
    RegistrationConfiguration formFor(const demo::Event& event, RegistrationMode mode)
    {
        const TrialsParameters filter{.open_trials = true, .participated = true, .code = event.code};
        const auto found = VelkTrialsAPIClient::Instance().GetTrials("", filter, false);
        waitUntil("the event", [&] { return found.settled(); });
        return registrationFor(found.value().data.value(0), mode, [this](const RegistrationOutcome& outcome) {
            outcomes << outcome;
            closeRegistrationForm();
        });
    }
    void show(const RegistrationConfiguration& form)
    {
        openRegistrationForm(&window(), form);
        expectShown("PanelNouveauParticipant");
        idle();
    }
    // The names are typed in small letters and the birthday as bare digits, so the tests can check
    // how the form rewrites them, for example "vidal-roy" as "Vidal-Roy".
    void enterZoe(const QString& email = "zoe@example.org")
    {
        choose("genderfield", 2);
        type("lastnamefield", "vidal-roy");
        type("firstnamefield", "zoé");
        type("birthdayfield", "14071990");
        type("emailfield", email);
    }
    // For attempts that end in a message: the form stays open and the callback must not have been
    // called, so the number of outcomes is unchanged.
    void confirmAndClose(const QString& message)
    {
        const qsizetype before = outcomes.size();
        tap("ButtonConfirmer");
        tap(message + "/Close");
        EXPECT_EQ(outcomes.size(), before);
    }
    // Older outcomes are cleared first, so the one returned belongs to this tap. The idle after
    // the wait gives a second call of the callback time to show up before the count is checked.
    RegistrationOutcome outcomeOfTap(const QString& button)
    {
        outcomes.clear();
        tap(button);
        waitUntil("the callback", [this] { return !outcomes.isEmpty(); });
        idle();
        EXPECT_EQ(outcomes.size(), 1);
        return outcomes.takeFirst();
    }

    QList<RegistrationOutcome> outcomes;
};

TEST_F(Registration, OfMyselfJoinsTheRaceChosenAfterAReloadAndKeepsAnOddPhoneNumber)
{
    signIn(demo::newcomer);
    // The spaced number is not edited in the form and must go back to the server exactly as it
    // was.
    VelkUser::Instance().phoneNumber = "06 12 34 56 78";
    auto form = formFor(demo::multiRaceEvent, MeRegistration);
    form.rankOn = true;
    // The form's first read of the event is dropped, so its races can be chosen only after the
    // retry.
    server.fault("", demo::multiRaceEvent.id, "drop");
    show(form);
    tap("ButtonRetry");
    idle();
    tap("ButtonConfirmer");
    expectShown("incorrectTrial");
    picture("form-faults");

    choose("trialfield", 2);
    expectTextContains("trialfield", "Balcons");
    expectText("lastnamefield", demo::newcomer.lastName);
    choose("genderfield", 1);
    type("birthdayfield", "140790");
    type("bibfield", "299");
    type("rankfield", "12");
    // Choosing a race stores it as the user's current trial; its id is the one the registration is
    // posted to.
    const QString race = VelkUser::Instance().trialToRecoverTrophy->id;
    // A refused profile keeps the names and stops the registration; a refused registration does not send
    // the saved names again.
    type("lastnamefield", "Lebrun");
    server.fault("PUT", "/users/me", "refuse");
    confirmAndClose("PanelSaveEchec");
    // The new name is taken over only once the server has accepted it. After the refused profile
    // it is still the old one, and no registration was sent. At the second attempt the profile
    // passes and the registration is refused, so the name has changed.
    EXPECT_EQ(VelkUser::Instance().nom, demo::newcomer.lastName);
    EXPECT_TRUE(server.requests("POST", race + "/users/me").isEmpty());
    server.fault("POST", race + "/users/me", "refuse");
    confirmAndClose("PanelSaveEchec");
    EXPECT_EQ(VelkUser::Instance().nom, "Lebrun");

    const RegistrationOutcome outcome = outcomeOfTap("ButtonConfirmer");
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.trialId, race);
    EXPECT_EQ(outcome.rank, 12);
    EXPECT_EQ(outcome.participant.bib_number, "299");
    EXPECT_EQ(outcome.participant.birthdate, "1990-07-14 00:00:00.000");
    EXPECT_FALSE(outcome.tokens || outcome.result);
    const QList<Standin::Request> profiles = server.requests("PUT", "/users/me");
    // Three attempts but two profile updates: one refused, one accepted. The third attempt sends
    // just the registration.
    ASSERT_EQ(profiles.size(), 2);
    EXPECT_EQ(profiles.last().json()["phone_number"], "06 12 34 56 78");

    // The same configuration opens a second form. The user now takes part in the race, so
    // confirming is turned down, and cancelling reports an outcome without success.
    show(form);
    choose("trialfield", 2);
    choose("genderfield", 1);
    type("birthdayfield", "14071990");
    confirmAndClose("PanelParticipantExisteUser");
    EXPECT_FALSE(outcomeOfTap("ButtonAnnuler").success);
}

TEST_F(Registration, OfAGuestIsRetriedAndThenSuggestedToTheVisitorWhoMakesAnAccount)
{
    signIn(demo::organiser);
    auto form = formFor(demo::teamEvent, PreUserRegistration);
    show(form);
    enterZoe();
    type("phonefield", "6 11 22 33 44");
    choose("teamfield", 2);
    server.fault("POST", demo::teamEvent.id, "refuse");
    confirmAndClose("PanelSaveEchec");
    server.fault("POST", demo::teamEvent.id, "drop");
    tap("ButtonConfirmer");
    // After a dropped connection the retry repeats the registration with the data already typed.
    RegistrationOutcome outcome = outcomeOfTap("ButtonRetry");
    EXPECT_EQ(outcome.participant.last_name, "Vidal-Roy");
    EXPECT_EQ(outcome.participant.team_number, "2");
    // Typing an address in this mode must not look for earlier guests; the new account below does.
    EXPECT_THAT(server.requests("POST", "search"), testing::IsEmpty());

    // Clears the signed-in user, so the next form is that of a visitor without an account.
    VelkUser::Instance().resetUser();
    form = formFor(demo::teamEvent, NewAccount);
    form.generalConditionsOn = true;
    form.GeneralConditionslabelLink = "https://example.org/terms";
    show(form);
    // The look-up for the first letter is held while the rest of the address is typed. The
    // suggestion for the full address must show before that, and must still be there once the
    // older answer has arrived.
    server.hold("POST", "search");
    type("emailfield", "z");
    expectRequest("POST", "search");
    typeKeys("oe@example.org");
    expectShown("PanelPreUser1");
    server.clearFaults();
    idle();
    expectText("PanelPreUser1", "Zoé Vidal-Roy");
    picture("form-suggestion");
    tap("PanelPreUser1");
    expectText("phonefield", "611223344");
    type("passwordfield", "secret");
    // Both faults are marked by the same tap, so the visitor need not mend one to learn of the
    // other.
    tap("ButtonConfirmer");
    expectShown("incorrectPassword");
    expectShown("incorrectGeneralConditions");
    type("passwordfield", demo::password);
    // Following the link opens the terms but does not accept them; the field itself has to be
    // tapped as well.
    tap("LabelLinkConditonsGenerales");
    EXPECT_EQ(openedLinks(), QStringList{form.GeneralConditionslabelLink});
    picture("form-terms");
    tap("generalconditionfield");

    outcome = outcomeOfTap("ButtonConfirmer");
    ASSERT_TRUE(outcome.tokens);
    EXPECT_FALSE(outcome.tokens->access_token.isEmpty());
    // The visitor typed only the address and the password. The phone number, birth date, gender
    // and team come from the suggestion, which carries over what the organiser entered. last() is
    // needed because the earlier attempts posted to the same event.
    const QJsonValue body = server.requests("POST", demo::teamEvent.id).last().json();
    EXPECT_EQ(body["phone_number"], "+33 611223344");
    EXPECT_EQ(body["birthdate"], "1990-07-14 00:00:00.000");
    EXPECT_EQ(body["gender"], "Mme");
    EXPECT_EQ(body["team_number"], "2");
    EXPECT_EQ(body["conditions_accepted"], true);
}

TEST_F(Registration, OfSomebodyElseTellsThemAndRefusesAParticipant)
{
    signIn(demo::organiser);
    auto form = formFor(demo::raceDay, OtherParticipant);
    form.bibNumber = "42";
    show(form);
    enterZoe(demo::runner.email);
    confirmAndClose("PanelParticipantExiste");

    type("emailfield", "zoe@example.org");
    const RegistrationOutcome outcome = outcomeOfTap("ButtonConfirmer");
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.participant.bib_number, "42");
    const QJsonValue body = server.requests("POST", demo::raceDay.id).last().json();
    // No phone number was typed, so the dial code and its space are sent alone.
    EXPECT_EQ(body["users"][0]["phone_number"], "+33 ");
    EXPECT_EQ(body["send_mail"], true);
    EXPECT_EQ(body["send_sms"], true);
}

TEST_F(Registration, UnderAKnownAddressNeedsItsPassword)
{
    launch();
    show(formFor(demo::openEvent, NewAccount));
    enterZoe(demo::participant.email);
    type("passwordfield", "not-hers");
    tap("ButtonConfirmer");
    expectShown("PanelMdpIncorrect");
    picture("form-wrong-password");
    // A wrong password keeps the form open without an outcome, and the link for a forgotten
    // password takes over the address already typed.
    EXPECT_THAT(outcomes, testing::IsEmpty());
    tap("MdpOublie");
    expectText("emailDestinataire", demo::participant.email);
}

TEST_F(Registration, FromTheMenuByAnEventsCodeShowsTheBib)
{
    launchSignedIn(demo::participant.email);
    tap("ImageMenu");
    tap("MenuCode");
    type("inputCode", demo::openEvent.code);
    // A search that was refused or not answered did not check the code, and does not call it wrong.
    expectFailures({.method = "POST",
                    .path = "/trials",
                    .act =
                        [&] {
                            tap("BlocCodeEvent/Confirm");
                            idle();
                        },
                    .popup = "panelCodeIncorrect",
                    .picture = "menu-code-not-checked-"});
    // This code fits two events, so it cannot lead to one form. The panel appears without a cause,
    // unlike after a failed search.
    type("inputCode", demo::codeOfTwoEvents);
    tap("BlocCodeEvent/Confirm");
    idle();
    expectCause("panelCodeIncorrect", "");
    type("inputCode", demo::openEvent.code);
    tap("BlocCodeEvent/Confirm");
    choose("genderfield", 2);
    type("birthdayfield", "14071990");
    type("bibfield", "64");
    idle();
    tap("ButtonConfirmer");
    expectScenes({"TrophyList", "Menu"});
    expectText("NumeroParticipant", "64");
}

TEST_F(Registration, OffersTheDialCodeOfTheLanguagesOwnCountry)
{
    // The locale has to be set before the launch, and the form then starts with the dial code of
    // that country.
    options.locale = "en-US";
    launch();
    show(formFor(demo::openEvent, NewAccount));
    EXPECT_EQ(text("PhoneCodeDropDown"), "US +1");
}

// The callback would normally close the form. With the caller destroyed it must not be called, so
// the form has to close by itself and outcomes stays empty.
TEST_F(Registration, ClosesWithoutCallingBackOnceItsCallerIsGone)
{
    launch();
    auto caller = std::make_unique<QObject>();
    openRegistrationForm(caller.get(), formFor(demo::openEvent, NewAccount));
    caller.reset();
    tap("ButtonAnnuler");
    expectScenes({"Demarrage"});
    EXPECT_THAT(outcomes, testing::IsEmpty());
}

// A two-digit year is read against the given year, 2026: 26 is still possible and gives 2026,
// while 27 would lie ahead and gives 1927. A day that does not exist, a three-digit year and an
// empty text give an invalid date.
TEST(RegistrationRules, BirthDates)
{
    const std::pair<const char*, QDate> cases[]{{"29/02/2000", {2000, 2, 29}},
                                                {"14/07/26", {2026, 7, 14}},
                                                {"14/07/27", {1927, 7, 14}},
                                                {"29/02/2001", {}},
                                                {"14/07/199", {}},
                                                {"", {}}};
    for (const auto& [shown, date] : cases)
        EXPECT_EQ(parseBirthDate(shown, 2026), date) << shown;
}

// A word wholly in capitals is kept, while one with mixed letters is rewritten: "aNNe" becomes
// "Anne". A hyphen starts a new part, and the outer space and the full stop stay.
TEST(RegistrationRules, NamesAreCapitalisedUnlessInCapitals)
{
    EXPECT_EQ(titleCase(" éloïse-aNNe DUPONT de la tour."), " Éloïse-Anne DUPONT De La Tour.");
}

} // namespace
} // namespace velk::test
