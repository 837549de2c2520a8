/*
 * Checks how trophies are given to places or ranges of places, in the wizard's attribution screen
 * and in the trophies screen of an existing event. The tests act through the screens and compare
 * them with the server's own copy, which stored reads without passing by the app. Giving or
 * deleting a trophy reaches the server at once, while the switch for editing results waits for the
 * wizard's save. Refused, dropped and late replies are played too, and the screens must then keep
 * to what the server holds.
 */
#include "journeys/medals/MedalJourney.h"

#include "frame/core/I18n.h"
#include "medals/ranges/PlaceRange.h"
#include "trophy/state/VelkTrialsManager.h"

namespace velk::test {
namespace {

constexpr auto attribution = "TrialCreateAttributionMedals";

struct Ranges : MedalJourney {
    // Asks the server directly as the organiser, so a test sees what was really kept and not what
    // the app believes. Each call reads afresh.
    QJsonArray stored(const QString& trialId)
    {
        return server.data(demo::organiser.email, "GET", "/trials/trophies/" + trialId).toArray();
    }
    // The index is the position in the server's list, not a place in the ranking.
    QString storedId(const QString& trialId, int index) { return stored(trialId).at(index)["id"].toString(); }
    // Goes to the catalogue and back; `row` is the name of the row on the attribution screen,
    // which changes once its trophy is stored.
    void chooseTrophy(const QString& row, const QString& name)
    {
        tap(row + "/ImageTrophyModel");
        expectScenes({"TrialCatalogue"});
        tap(idOf(name));
        expectScenes({attribution});
    }
    /// With `lateRead`, the requests whose path holds it are answered only after the app has given up on
    /// them, and the screen opens under "NoConnexion".
    void openTrophiesOf(const demo::Event& event, const QString& lateRead = {})
    {
        signIn();
        tap("ImageMenu");
        tap("MenuCreate");
        tap("PublicEvent");
        if (!lateRead.isEmpty()) {
            // The list reads the trials of its events too.
            idle();
            // Set just before the tap that opens the trophies, so that the requests made on the
            // way there are answered normally.
            server.hold("", lateRead);
        }
        tap(QString("PT,%1/PanelMedailles").arg(event.id));
        expectScenes(lateRead.isEmpty() ? QStringList{"TrialUserMedals"}
                                        : QStringList{"TrialUserMedals", "NoConnexion"});
    }
    /// Saving sends `trial` as it was read, but for the editing of results that the user switched.
    void expectSavedWithResultsSwitched(const VelkTrialsData& trial)
    {
        saveTo();
        const Standin::Request update = expectRequest("PATCH", "/trials/update/" + trial.id);
        EXPECT_EQ(update.json()["is_result_editable"].toBool(), !trial.is_result_editable);
        EXPECT_EQ(update.json()["subname"].toString(), trial.subname);
    }
};

TEST(PlaceRange, IsPutInWordsInEitherLanguage)
{
    // An upper bound of 0 leaves the range open, so {1, 0} reads "from 1st place on", and equal
    // bounds name a single place. {0, 0} stands for all participants and {0.5, 0.5} for a trophy
    // that has no place yet.
    const std::tuple<float, float, const char*, const char*> cases[] = {
        {0, 0, "Ensemble des participants", "All participants"},
        {0.5, 0.5, "Nouveau trophée", "New trophy"},
        {1, 1, "1ère place", "1st place"},
        {11, 11, "11ème place", "11th place"},
        {1, 0, "À partir de la 1ère place", "From 1st place on"},
        {2, 5, "Entre la 2ème place et la 5 ème place", "From 2nd place to 5th place"}};
    for (const auto& [lower, upper, french, english] : cases) {
        // The locale is shared state that rankText reads, so it is set again before each of the
        // two texts.
        I18n::SetLocale("fr-FR");
        EXPECT_EQ(rankText(lower, upper), french);
        I18n::SetLocale("en-US");
        EXPECT_EQ(rankText(lower, upper), english);
    }
}

TEST_F(Ranges, AreGivenPreviewedAddedAndDeleted)
{
    const QString trial = demo::typelessEvent.id;
    edit(demo::typelessEvent);
    tap("PanelAttribution");
    // A row without a stored trophy goes by its first place: "4" is the one that starts at 4th
    // place.
    expectText("4/TextPlace", "À partir de la 4ème place");
    chooseTrophy("1", "Médaille d'or");
    // Once stored, the trophy has an id from the server, and its row is found by that id from here
    // on.
    const QString first = storedId(trial, 0);
    expectText(first + "/TextMedalName", "Médaille d'or");
    waitUntil("its picture", [&] { return !item(first + "/ImageTrophyModel")->property("empty").toBool(); });
    picture("attribution");
    tap(first + "/PanelPreview");
    previewThenReturnTo(attribution, "attribution-preview");

    chooseTrophy("new", "Médaille finisher");
    type("InputField2a", "1");
    // The ending follows the number typed: 1 gives "er" in French.
    expectText("eme2a", "er jusqu'au");
    type("InputField2a", "5");
    type("InputField2b", "5");
    tap("PanelChooseRank/Confirm");
    picture("attribution-range");
    // A range from 5 to 5 was confirmed but not stored, so the server still has just the first
    // trophy. With 10 as the upper bound the same confirmation goes through.
    EXPECT_EQ(stored(trial).size(), 1);
    type("InputField2b", "10");
    tap("PanelChooseRank/Confirm");
    idle();
    // Index 1, since the new trophy comes after the first one in the server's list.
    const QString added = storedId(trial, 1);
    expectText(added + "/TextPlace", "Entre la 5ème place et la 10 ème place");

    tap(added + "/PanelCroix");
    idle();
    EXPECT_EQ(stored(trial).size(), 1);
    saveTo();
    // The trophies were sent as they were given and deleted, and the trial itself did not change,
    // so saving has nothing to patch.
    EXPECT_THAT(server.requests("PATCH", "/trials/update/"), testing::IsEmpty());
}

TEST_F(Ranges, ShowOnlyWhatTheServerHolds)
{
    edit(demo::draftEvent);
    tap("PanelAttribution");
    const QString row = storedId(demo::draftEvent.id, 0);
    // The wording before the failures; the row must show it again after each of them.
    const QString places = text(row + "/TextPlace");

    // Changing the places of an existing trophy goes through the same create request as a new one,
    // so the fault is set there.
    server.fault("POST", "/trials/trophies/create", "refuse");
    tap(row + "/PanelPen");
    type("InputField3", "7");
    tap("PanelChooseRank/Confirm");
    expectTextContains("PanelEchec", "Velkcup a refusé");
    picture("ranges-refused");
    tap("PanelEchec/Close");
    expectText(row + "/TextPlace", places);

    // A server error is told as a refusal and a dropped connection as a network problem. In both
    // cases the row has to stay, as the server still holds the trophy.
    const std::pair<const char*, const char*> deletions[] = {{"500", "Velkcup a refusé"},
                                                             {"drop", "Vérifiez votre réseau"}};
    for (const auto& [mode, says] : deletions) {
        server.fault("DELETE", "/trials/trophies/", mode);
        tap(row + "/PanelCroix");
        expectTextContains("PanelEchec", says);
        picture(QString("ranges-deletion-") + mode);
        tap("PanelEchec/Close");
        expectText(row + "/TextPlace", places);
    }
}

TEST_F(Ranges, FollowTheTrialChosenInTheDropDown)
{
    edit(demo::twoRaceDraft);
    // A copy, not a reference: it keeps the trial as it was read, whatever the switch below does
    // to the wizard's own.
    const VelkTrialsData second = *wizard().ChildsTrial.at(1);
    tap("PanelAttribution");
    choose("ChildrenDropdown", 1);
    idle();
    chooseTrophy("0", "Médaille d'argent");
    // The trophy went to the trial chosen in the list, the second one, and not to the first.
    EXPECT_EQ(stored(second.id).size(), 1);
    picture("attribution-trials");

    tap("EditResult");
    tap("Back");
    // Cancelling the way out keeps the switched setting, and the save that follows must still send
    // it.
    tap("Cancel");
    expectSavedWithResultsSwitched(second);
}

TEST_F(Ranges, SaveTheOnlyTrialOfAnEventAsItWasRead)
{
    edit(demo::twoRaceDraft);
    const VelkTrialsData only = *wizard().ChildsTrial.at(0);
    // Deleted on the server behind the app's back; the wizard is opened again below so that it
    // reads an event with one trial left.
    server.data(demo::organiser.email, "DELETE", "/trials/delete/" + wizard().ChildsTrial.at(1)->id);
    edit(demo::twoRaceDraft);
    tap("PanelAttribution");
    tap("EditResult");
    // With a single trial there is nothing to choose, yet the save must still go to that trial.
    expectHidden("ChildrenDropdown");
    expectSavedWithResultsSwitched(only);
}

TEST_F(Ranges, OfATrialWrapAroundItsRacesAndRespectRights)
{
    openTrophiesOf(demo::multiRaceEvent);
    const QString firstRace = text("TrialChilds");
    idle();
    picture("trial-medals");
    tap("PreviousRace");
    idle();
    // Going back from the first race wraps to the last, order 3, and going on from there wraps to
    // the first again.
    EXPECT_EQ(VelkTrialsManager::Instance().ChildrenOrder, 3);
    tap("NextRace");
    expectText("TrialChilds", firstRace);

    const QJsonArray trophies =
        stored(VelkTrialsManager::Instance()._GetChildToDisplayId(demo::multiRaceEvent.id));
    expectText("TrophyCount", QString("Trophées (%1)").arg(trophies.size()));
    // Starts at 1 to leave one trophy. The list was copied beforehand, so its ids stay good while
    // the trophies go.
    for (qsizetype i = 1; i < trophies.size(); ++i)
        tap(trophies[i]["id"].toString() + "/PanelCroix");
    expectText("TrophyCount", "Trophées (1)");
    // The last trophy cannot be deleted, so its cross is gone.
    expectHidden("PanelCroix");

    // The right is taken away in the app's memory alone, and the scene is opened again to take it
    // into account.
    VelkTrialsManager::Instance().CurrentTrial->user_trial.add_trophies_permitted = false;
    open("TrialUserMedals");
    expectHidden("PanelPen");
    // Without the right this tap must not lead to the catalogue: the preview still opens from the
    // same screen afterwards.
    tap("ImageTrophyModel");
    tap("PanelPreview");
    previewThenReturnTo("TrialUserMedals", "trial-medals-preview");
}

TEST_F(Ranges, ReadTooLateAreALostConnectionAndNeverAnEmptyList)
{
    // A refused read says so, and shows no empty list either; lost ones follow.
    for (const auto& [mode, cause] : faultCauses) {
        // Left to the cases below, which hold the reply back until the app gives up.
        if (cause == QString("lost"))
            continue;
        SCOPED_TRACE(mode);
        signIn();
        tap("ImageMenu");
        tap("MenuCreate");
        tap("PublicEvent");
        idle();
        server.fault("GET", "/trials/trophies/", mode);
        tap(QString("PT,%1/PanelMedailles").arg(demo::raceDay.id));
        expectCause("NotRead", cause);
        expectHidden("TrophyCount");
        picture(QString("trial-medals-not-read-") + mode);
        tap("NotRead/Close");
        expectHidden("TrophyCount");
    }
    // An event without races asks for its trophies directly, one with several races has to read
    // those first; either read may be the late one.
    const std::pair<demo::Event, QString> cases[] = {
        {demo::raceDay, "/trials/trophies/"},
        {demo::multiRaceEvent, QString("/trials/search/") + demo::multiRaceEvent.id}};
    for (const auto& [event, lateRead] : cases) {
        SCOPED_TRACE(lateRead.toStdString());
        openTrophiesOf(event, lateRead);
        expectHidden("TrophyCount");
        EXPECT_FALSE(shown("ImageTrophyModel"));
        picture("trial-medals-unread");
        // Lifts the hold before the retry, which would otherwise wait for nothing again.
        server.clearFaults();
        tap("ButtonRetry");
        // The trophies shown are those of the race on display, or of the event itself when it has
        // no races.
        const QString trial = VelkTrialsManager::Instance().CurrentTrial->children_trials_count > 0
                                  ? VelkTrialsManager::Instance()._GetChildToDisplayId(event.id)
                                  : QString(event.id);
        expectText("TrophyCount", QString("Trophées (%1)").arg(stored(trial).size()));
    }

    // The wizard's own list of the trophies asks once, and the retry once more.
    const QString children = QString("/trials/search/") + demo::twoRaceDraft.id;
    edit(demo::twoRaceDraft);
    idle();
    // Opening the wizard has already read the races, so they are forgotten to make the attribution
    // screen ask for them.
    VelkTrialsManager::Instance().forgetChildren(demo::twoRaceDraft.id);
    // Comes after the wizard has settled, so that the counts of 1 and then 2 hold the late read
    // and its retry and nothing else.
    server.clearRequests();
    server.hold("POST", children);
    tap("PanelAttribution");
    expectScenes({attribution, "NoConnexion"});
    EXPECT_EQ(server.requests("POST", children).size(), 1);
    server.clearFaults();
    tap("ButtonRetry");
    expectShown("1/TextPlace");
    EXPECT_EQ(server.requests("POST", children).size(), 2);
}

} // namespace
} // namespace velk::test
