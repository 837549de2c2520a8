/*
 * Checks the trophy preview: the example text engraved on it, its gestures, its language, and what
 * it does when the model or the sticker cannot be loaded. SetUp hands a medal to VelkcupManager,
 * whose TrophyToDisplay the preview then shows. A test changes the language, the trophy or the
 * server's faults first and calls show() afterwards, since show() waits until loading is over.
 */
#include "backend/results/VelkUserResultsAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/state/VelkConnectionManager.h"
#include "journeys/support/ViewerJourney.h"
#include "platform/device/Preferences.h"
#include "trophy/preview/VelkUITrophyPreview.h"
#include "trophy/state/VelkcupManager.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk::test {
namespace {

class Preview : public ViewerJourney {
protected:
    /// A medal with a sticker and a photo behind it.
    void SetUp() override
    {
        signIn();
        const auto results = VelkUserResultsAPIClient::Instance().GetUserResults(accessToken());
        waitUntil("the results", [&] { return results.succeeded(); });
        medal = std::ranges::find(results.value().data, event("Trail du Vercors")->userResultId,
                                  &VelkUserResultsData::id)
                    ->trophy;
        medal.background_image_id = event("Nuit des Étoiles")->firstTrophy()->BackGroundImageId;
        VelkcupManager::Instance().SetTrophyToDisplay(medal, true);
        // The first test relies on this when it expects the return button to lead to TrophyList.
        service<Preferences>().setText("PreviousScene", "TrophyList");
        // Requests made while signing in and fetching results are dropped, so the tests see only
        // what comes after the setup.
        server.clearRequests();
    }

    // The wait for the loading circle to go and for idle lets callers read the engraving and the
    // surfaces at once.
    VelkUITrophyPreview& show()
    {
        open("TrophyPreview");
        wait("TrophyPreview");
        expectHidden("loadingCircle");
        idle();
        return *scenes().find<VelkUITrophyPreview>("VelkUITrophyPreviewManager");
    }

    // Kept on the fixture so that a test can hand it to the manager again.
    Trophy medal;
};

TEST_F(Preview, ShowsAnExampleResultAndReleasesTheTrophyOnLeaving)
{
    VelkUITrophyPreview& preview = show();
    picture("preview");
    expectRequest("GET", "/jpeg/" + medal.background_image_id);
    expectShown("PanelMenu");
    // IsSupersetOf leaves room for other engraved texts, such as those of the event.
    EXPECT_THAT(engravedOn(*preview.exhibit.Obj), testing::IsSupersetOf({"<Prénom> <Nom>", "<Votre place>"}));
    EXPECT_FALSE(preview.exhibit.Obj->child(u"standard")->surfaces()[0].material.texture.isNull());

    swipeToNext();
    EXPECT_EQ(preview.modeUI, ViewMode::Normal);
    // The same kind of sideways gesture has two outcomes: the swipe above leaves the mode Normal,
    // while this drag, starting lower at 0.7 of the height, enters Examine.
    drag(at(0.3, 0.7), at(0.6, 0.7));
    EXPECT_EQ(preview.modeUI, ViewMode::Examine);
    // Examine has its own return button, which is used before the one that leaves the preview.
    tap("canvasRetourExaminer");
    tap("PanelPreviewReturn");
    expectScenes({"TrophyList"});
    // The manager keeps the trophy itself after the scene is left, but no longer its model.
    EXPECT_FALSE(VelkcupManager::Instance().TrophyToDisplay->Obj);
}

TEST_F(Preview, WritesItsExampleInTheUsersLanguage)
{
    I18n::SetLocale("en-US");
    // SetUp presented the medal under the earlier language, so it is presented again after the
    // change.
    VelkcupManager::Instance().SetTrophyToDisplay(medal, true);
    const VelkUITrophyPreview& preview = show();
    EXPECT_THAT(engravedOn(*preview.exhibit.Obj),
                testing::IsSupersetOf({"<First name> <Last name>", "<Your place>"}));
}

TEST_F(Preview, OffersNoCloserLookAtATrophyThatFailedToLoad)
{
    // This is the shared trophy, so changing its address here changes what show() loads.
    const VelkcupPtr trophy = VelkcupManager::Instance().TrophyToDisplay;
    trophy->trophy_url = trophy->trophy_path + "absent-Ios.glb";
    show();
    expectShown("loadingErrorTxt");
    EXPECT_FALSE(item("ExaminerIconPreview")->isEnabled());
}

TEST_F(Preview, ShowsAnOfferOnTheFramedPhotoEvenWhenTheStickerFails)
{
    QImage photo(90, 160, QImage::Format_RGB32);
    // Qt::darkGreen is (0, 128, 0), hence the 128 expected from the screenshot below, with 4 of
    // tolerance.
    photo.fill(Qt::darkGreen);
    VelkTrialCreateManager::Instance().currentFondTexture = photo;
    user().OfferingTrophy = true;
    // The fault answers each matching request, so a retry cannot bring the sticker in after all.
    server.fault("GET", "/png/", "500", Standin::always);

    const VelkUITrophyPreview& preview = show();
    EXPECT_TRUE(preview.exhibit.Obj->isShown());
    EXPECT_THAT(engravedOn(*preview.exhibit.Obj), testing::Not(testing::Contains("<Votre place>")));
    expectHidden("PanelMenu");
    // Halfway down, clear of the shade under the texts.
    EXPECT_NEAR(screenshot().pixelColor(at(0.02, 0.5)).green(), 128, 4);
    // The photo is already in memory as currentFondTexture, so none is downloaded.
    EXPECT_THAT(server.requests("GET", "/jpeg/"), testing::IsEmpty());
}

} // namespace
} // namespace velk::test
