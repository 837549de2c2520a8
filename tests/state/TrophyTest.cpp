#include "StateTest.h"
#include "backend/results/ResultRecords.h"
#include "frame/core/I18n.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Preferences.h"
#include "platform/device/SystemInfo.h"
#include "trophy/state/MedalPicture.h"
#include "trophy/state/TrialHelper.h"
#include "trophy/state/VelkTrialsManager.h"
#include "trophy/state/VelkcupManager.h"

namespace velk::test {
namespace {

using Reading = DataFolderTest;

// Builds a record whose addresses hang off root: "h" and "cup" give "h/Trophies/cup-Ios.glb". The
// stem is also the id, by which a preview recognises a trophy it has already.
Trophy recordAt(const QString& root, const QString& stem, int faces = 2)
{
    return {.id = stem,
            .file = {.trophy_url = root + "/Trophies/" + stem + "-Ios.glb", .version = 1},
            .name = stem,
            .side_count = faces,
            .scale = {1, 1, 1},
            .background = {.url = root + "/Backgrounds/lagoon-Ios.glb", .version = 1}};
}

QImage filled(QColor colour, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

TEST(MedalPicture, AStickerInAPlaceOfItsOwnHidesTheUsualSeat)
{
    bundle::Picture medal{.name = "medal", .image = filled(Qt::blue, 40), .size = {40, 40}};
    // The green seat covers the whole medal, while the second place is 10 by 10 and has no image.
    // The colour of a single pixel therefore tells which layer was drawn there.
    medal.children.push_back({.name = "pastille", .image = filled(Qt::green, 40), .size = {40, 40}});
    medal.children.push_back({.name = "pastilleSprite", .size = {10, 10}});
    const auto shared = std::make_shared<const bundle::Picture>(medal);
    const QImage sticker = filled(Qt::red, 8);

    const QImage card = medalPicture({}, shared, sticker, "pastilleSprite");
    EXPECT_EQ(card.pixelColor(20, 20), QColor(Qt::red));
    // Near the corner the medal shows through: neither the sticker nor the green seat reaches it.
    // Without a named place the sticker fills the seat, and the same pixel is red.
    EXPECT_EQ(card.pixelColor(2, 2), QColor(Qt::blue));
    // The seat itself takes the sticker as before.
    EXPECT_EQ(medalPicture({}, shared, sticker).pixelColor(2, 2), QColor(Qt::red));
}

TEST_F(Reading, UnpacksSponsorsAndSurvivesWhatIsUnreadable)
{
    VelkUserResultsData result{.trophy = {.name = ""}};
    // The address loses what stands between its first # and the dash, giving "abc-xyz". The last
    // text carries the place and size after its second #: 3 replaces the position 1, and the size
    // is 1.5 by 0.75.
    result.trial = {
        .date = "2019-06-02 09:30:00.000",
        .sponsor = {.id = "s", .position = 1, .image = {"abc#d#2-xyz", 4, "logo#link#3#1.5#0.75"}}};
    auto event = VelkEvent::FromDataEventReader(result, 0);
    EXPECT_EQ(event->date.toString("dd/MM HH:mm"), "02/06 09:30");
    EXPECT_EQ(event->sponsorUrl, "abc-xyz");
    EXPECT_EQ(event->sponsorPosition, 3);
    EXPECT_EQ(event->sponsorSize, QSizeF(1.5, 0.75));

    result.trial.date = "soon";
    // "left" is not a number, so the position falls back to the sponsor's own, 1. The unreadable
    // date likewise gives an invalid date and no failure.
    result.trial.sponsor.image.file_name = "logo#link#left#wide";
    result.user_background.url = "http://host/nodash";
    // A null name means a result without a trophy, so after both events the count of trophies to
    // load is 1.
    result.trophy.name = QString();
    event = VelkEvent::FromDataEventReader(result, 1);
    EXPECT_FALSE(event->date.isValid());
    EXPECT_EQ(event->sponsorPosition, 1);
    EXPECT_EQ(event->eventWithTrophy, 0);
    EXPECT_EQ(VelkUser::Instance().nbTrophyToBeLoaded, 1);
}

TEST_F(Reading, AndroidTakesItsModelsFromOtherFolders)
{
    service<SystemInfo>().platform = SystemInfo::Platform::Android;
    // On Android the folder 2018 becomes 2019, the file name turns to lower case and version 1 is
    // read as 3. The second record shows that some names lead to the Beta folder instead.
    const auto trophy = Velkcup::FromDataReader(recordAt("h/2018", "Cup2018"), 0);
    EXPECT_EQ(trophy->Name, "Cup2018");
    EXPECT_EQ(trophy->faceUrl(1), "h/2019/Trophies/cup2018_face1-Ios.glb");
    EXPECT_EQ(trophy->ObjectVersion, 3);
    EXPECT_EQ(Velkcup::FromDataReader(recordAt("h/2018", "mp-100-191901-torvanic-ekiden"), 0)->trophy_path,
              "h/Beta/Trophies/");
}

TEST_F(Reading, FormatsShowTheShapeOfAResult)
{
    // F2 gives two decimals: P, x.xx, a space, S. The "a" in Fa is no digit, so the point stays
    // without decimals. D5 shows a single x whatever its digit, and ss:mm is not a known shape, so
    // nothing stands between prefix and suffix.
    for (const auto& [format, shape] : {std::pair("F2", "Px.xx S"),
                                        {"Fa", "Px. S"},
                                        {"D5", "Px S"},
                                        {"mm:ss.ff", "Pmm:ss.ff S"},
                                        {"ss:mm", "P S"},
                                        {"", ""}}) {
        const TrialTypeItem type{.format = format, .prefix = "P", .suffix = "S"};
        EXPECT_EQ(TrialHelper::ToDisplayableFormat(&type, true), shape);
    }
}

TEST_F(Reading, APreviewedTrophyIsKeptAndNeverCounted)
{
    auto& manager = VelkcupManager::Instance();
    Trophy record = recordAt("h", "cup");
    record.background_image_id = "ToSave";
    manager.SetTrophyToDisplay(record, false);
    const VelkcupPtr first = manager.TrophyToDisplay;
    manager.SetTrophyToDisplay(recordAt("h", "cup"), true);
    // The same id gives back the same object rather than a new one, so models that it has loaded
    // are not lost between previews.
    EXPECT_EQ(manager.TrophyToDisplay, first);
    EXPECT_TRUE(first->BackGroundImageId.isEmpty());

    manager.SetAssociatedUserResult({.id = "result", .trophy = record});
    // This record has no model address, so loading must end in the error flag. The count stays 0
    // because the trophies of previews do not belong to the user's list, on which downloads wait.
    manager.SetTrophyToDisplay({.id = "nameless"}, false);
    manager.TrophyToDisplay->Load3DObject2FacesFromWWW(Owner{&manager});
    EXPECT_TRUE(manager.TrophyToDisplay->Obj3DLoadedError);
    EXPECT_EQ(VelkUser::Instance().nbTrophyToBeLoaded, 0);
}

// An example kept from a preview in one language is worded in the next one's, with its place.
TEST_F(Reading, AKeptExampleIsWordedInTheLanguageOfItsNextPreview)
{
    auto& manager = VelkcupManager::Instance();
    I18n::SetLocale("fr-FR");
    manager.SetTrophyToDisplay(recordAt("h", "cup"), false);
    // The last argument is a function rather than a text, so that reword can run it again under
    // the new locale: "5ème place" turns into "5th place".
    manager.SetAssociatedUserResultValues("Léa", "Abel", "Mme", 5, nullptr, [] { return placeText(5); });
    EXPECT_EQ(manager.AssociatedUserResult->eventName, "<Nom de l'évènement>");
    EXPECT_EQ(manager.AssociatedUserResult->resultTxt, "5ème place");

    I18n::SetLocale("en-US");
    manager.AssociatedUserResult->reword();
    EXPECT_EQ(manager.AssociatedUserResult->resultTxt, "5th place");
    manager.SetTrophyToDisplay(recordAt("h", "cup"), false);
    // With no wording function the result goes back to the placeholder, and the earlier place must
    // not linger. The first name was passed in, so it stays as it is in each language.
    manager.SetAssociatedUserResultValues("Léa", "Abel", "Mme", 1);
    const VelkEvent& example = *manager.AssociatedUserResult;
    EXPECT_EQ(QStringList({example.eventName, example.epreuve, example.resultTxt, example.firstname}),
              QStringList({"<Event name>", "<Race>", "<Your result here>", "Léa"}));
}

// The welcome badge is engraved with the same word in every language.
TEST_F(Reading, TheWelcomeEntryIsAMemberInEveryLanguage)
{
    for (const char* locale : {"fr-FR", "en-US"}) {
        I18n::SetLocale(locale);
        const VelkEventPtr welcome = VelkEvent::welcomeEventVersion10(3);
        EXPECT_EQ(welcome->resultTxt, "Member") << locale;
        EXPECT_EQ(welcome->number, 3);
        EXPECT_EQ(welcome->userResultId, VelkEvent::welcomeResultId);
    }
}

using Trophies = StateTest;

TEST_F(Trophies, ModelsWaitForTheListAndRecoverFromAFailure)
{
    // Four faces, so that the list of face models has an index 3 to check below.
    const auto trophy = Velkcup::FromDataReader(recordAt(server.rootUrl(), "shield-seasons", 4), 0);
    const Scope screen;
    // Covers a single request, so the first download fails and the second attempt gets through.
    server.fault("GET", "shield-seasons-", "500");
    // One trophy is expected and its image is not loaded yet, so the model has to wait: no
    // download is under way after the call. Raising nbImageTrophyLoaded to 1 lets it start, and it
    // then meets the fault.
    user().nbTrophyToBeLoaded = 1;
    trophy->Load3DObject2FacesFromWWW(screen);
    EXPECT_TRUE(VelkUser::prevDownloadFinished());
    user().nbImageTrophyLoaded = 1;
    ASSERT_TRUE(eventually([&] { return trophy->Obj3DLoadedError; }));

    trophy->Load3DObject2FacesFromWWW(screen);
    trophy->Load3DObjectFacesFromWWW(screen);
    // Checked before anything can arrive: the new attempt itself clears the old error.
    EXPECT_FALSE(trophy->Obj3DLoadedError);
    ASSERT_TRUE(eventually([&] { return trophy->Obj3Dloaded && trophy->Obj3DFacesloaded; }));
    // Loading does not show the model.
    EXPECT_FALSE(trophy->Obj3DFacesLoadedError || trophy->Obj->isShown());
    EXPECT_EQ(trophy->ObjFace.at(3)->layer(), world::Layer::Front);

    // Shipped with the app, yet read off the main thread as a download is, and under the flag.
    const auto welcome = Velkcup::welcomeTrophyVersion10(0);
    welcome->Load3DObject2FacesFromWWW(screen);
    welcome->Load3DBackGroundsFromWWW(screen);
    EXPECT_FALSE(welcome->Obj3Dloaded || VelkUser::prevDownloadFinished());
    ASSERT_TRUE(eventually([&] { return welcome->Obj3Dloaded && welcome->BackGround3Dloaded; }));
    EXPECT_TRUE(VelkUser::prevDownloadFinished());
}

TEST_F(Trophies, LeavingMidDownloadFreesTheFlags)
{
    const auto trophy = Velkcup::FromDataReader(recordAt(server.rootUrl(), "cup-gold"), 0);
    Scope screen;
    trophy->Load3DBackGroundsFromWWW(screen);
    EXPECT_TRUE(trophy->BackGround3DisLoading && !VelkUser::prevDownloadFinished());
    // Renewing the scope gives up the download that it owns. Both flags must be free at once, with
    // no wait, or the shared one would go on reporting a download that nobody finishes. The same
    // scope then serves a new attempt.
    screen.renew();
    EXPECT_TRUE(!trophy->BackGround3DisLoading && VelkUser::prevDownloadFinished());
    trophy->Load3DBackGroundsFromWWW(screen);
    EXPECT_TRUE(eventually([&] { return trophy->BackGround3Dloaded; }));
}

TEST_F(Trophies, FailedTrialOperationsLeaveTheListAsItWas)
{
    // The trial calls need an account, which the app takes from this stored token.
    remember(demo::organiser);
    auto& trials = VelkTrialsManager::Instance();
    const QString trial = demo::raceDay.id;
    // True when the promise settles in time, succeeds and holds true; a promise that never settles
    // counts as a failure.
    const auto outcome = [](const Promise<bool>& done) {
        return eventually([&] { return done.settled(); }) && done.succeeded() && done.value();
    };
    // Empty on success and on a timeout, so neither can pass for "refused" or "lost".
    const auto cause = [](const Promise<bool>& done) {
        return eventually([&] { return done.settled(); }) && !done.succeeded() ? failureCause(done.failure())
                                                                               : QString();
    };
    // The first call uses up the fault, and the second reads the real list, which ends in a
    // placeholder entry with the id "new".
    server.fault("GET", "/trials/trophies/", "500");
    EXPECT_FALSE(trials.GetTrialTrophies(trial).succeeded());
    const TrialTrophies entries = trials.GetTrialTrophies(trial).value();
    ASSERT_GT(entries.size(), 2);
    EXPECT_EQ(entries.last()->id, "new");

    const TrialTrophyPtr& entry = entries[1];
    // Kept as a number, because entry refers to the object that an update would change; comparing
    // the lists alone would not show a changed bound.
    const float bound = entry->lower_bound;
    // Each fails with what the back end answered, so that the screen can tell a refusal from a lost
    // connection.
    server.fault("DELETE", "/trials/trophies/", "refuse");
    EXPECT_EQ(cause(trials.DeleteTrialTrophy(trial, entry->id)), "refused");
    EXPECT_EQ(trials.TrialTrophiesByTrialId[trial], entries);
    server.fault("DELETE", "/trials/trophies/", "drop");
    EXPECT_EQ(cause(trials.DeleteTrialTrophy(trial, entry->id)), "lost");
    EXPECT_EQ(trials.TrialTrophiesByTrialId[trial], entries);
    // A 500 is still an answer and counts as refused, while a dropped connection counts as lost.
    for (const auto& [mode, told] : {std::pair{"500", "refused"}, std::pair{"drop", "lost"}}) {
        server.fault("POST", "/trials/trophies/create", mode);
        trials.SetCurrentTrialTrophy(trial, entry->id);
        EXPECT_EQ(cause(trials.UpdateTrialTrophy(40, 50, "Medals")), told);
        EXPECT_EQ(trials.lastSaveFailure, told);
        EXPECT_EQ(entry->lower_bound, bound);
    }

    // A new entry is sent once it has a range, and the answer finds it though another is current by then.
    user().CatalogTrophies << std::make_shared<Trophy>(entry->trophy);
    trials.SetCurrentTrialTrophy(trial, "new");
    EXPECT_TRUE(outcome(trials.UpdateTrialTrophy(entry->trophy_id, "Medals")));
    EXPECT_EQ(trials.TrialTrophyIdToShow, "5");
    // The promise is kept while another entry becomes current. The answer must go to the new
    // entry, whose id "new" gives way to one of 36 characters, and must leave the bound of the
    // current one alone.
    const auto saved = trials.UpdateTrialTrophy(40, 50, "Medals");
    trials.SetCurrentTrialTrophy(trial, entry->id);
    EXPECT_TRUE(outcome(saved));
    // The success also clears the "lost" that the loop above left behind.
    EXPECT_EQ(trials.lastSaveFailure, "");
    EXPECT_EQ(entries.last()->id.size(), 36);
    EXPECT_EQ(entry->lower_bound, bound);
}

TEST_F(Trophies, ChildrenAreReadOnceUntilForgotten)
{
    remember(demo::organiser);
    auto& trials = VelkTrialsManager::Instance();
    const QString event = demo::multiRaceEvent.id;
    // Three children are on record and the order asked for is 4, past the last, so the display
    // starts again at 1.
    service<Preferences>().setInteger(VelkParameters::TrialChildsCount, 3);
    trials.ChildrenOrder = 4;
    EXPECT_EQ(trials._GetChildToDisplay(event).value().order, 1);
    // Uses the children that the call above has read, so the log still holds one POST for the
    // event. Once they are forgotten, the next call has to ask again, which makes two.
    trials.GetTrialTrophies(event);
    EXPECT_EQ(server.requests("POST", event).size(), 1);
    trials.forgetChildren(event);
    trials.GetTrialTrophies(event);
    EXPECT_EQ(server.requests("POST", event).size(), 2);
}

} // namespace
} // namespace velk::test
