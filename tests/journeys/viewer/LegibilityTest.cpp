/*
 * Measures the contrast of the texts in the trophy preview, the viewer, its share card and the
 * diploma over backgrounds that are hard on them. Each test signs in, writes a photo or an ink
 * choice into the shared managers or the event, then opens the scene, so the change has to come
 * before the opening. Tests that try several backgrounds go back to TrophyList between rounds. The
 * fixture compares measured with needed contrast, and checks on plain photos that the picture
 * stays visible.
 */
#include "backend/results/VelkUserResultsAPIClient.h"
#include "frame/state/VelkConnectionManager.h"
#include "journeys/support/Contrast.h"
#include "journeys/support/ViewerJourney.h"
#include "trophy/state/VelkcupManager.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk::test {
namespace {

QImage plain(QColor colour)
{
    // A new QImage holds uninitialised memory, so the fill decides the value of each pixel.
    QImage photo(90, 160, QImage::Format_RGB32);
    photo.fill(colour);
    return photo;
}

QImage busy()
{
    QImage photo(90, 160, QImage::Format_RGB32);
    // The parity of x / 3 + y / 2 makes cells 3 pixels wide and 2 high. At (0, 0) the sum is 0 and
    // the cell dark, at (3, 0) it is 1 and light, at (3, 2) it is 2 and dark again.
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixelColor(x, y, (x / 3 + y / 2) % 2 ? QColor(252, 250, 240) : QColor(40, 70, 120));
    }
    return photo;
}

/// Light photos, where white text fares worst, and a busy one, light and dark in stripes finer than a line.
std::vector<std::pair<QString, QImage>> photos()
{
    // The names end up in the picture names, and the tests compare with "busy" to skip the check
    // that needs a photo of one colour.
    return {
        {"white", plain(QColor(250, 249, 245))}, {"peach", plain(QColor(255, 213, 178))}, {"busy", busy()}};
}

class Legibility : public ViewerJourney {
protected:
    /// Every text shown reaches its contrast against what lies right behind it.
    void expectLegible(const QString& where)
    {
        picture("legible-" + where);
        // Only the topmost scene is measured. EXPECT rather than ASSERT lets one run report each
        // text that falls short.
        for (const TextContrast& text :
             textContrasts(scenes().rootsFromTop().front(), [this] { return screenshot(); }))
            EXPECT_GE(text.measured, text.needed) << qPrintable(where + ": \"" + text.text + "\"");
    }

    /// Over a plain photo, the rows of the caption and those of the controls at the foot show the photo
    /// itself in most places: what sets their texts off hugs them, rather than veiling the photo in bands.
    void expectPhotoShows(const QString& where)
    {
        const QImage shot = screenshot();
        // The reference colour comes from the left edge, halfway down, which must be bare photo.
        // One pixel can stand for the whole photo only because the photo is plain.
        const QRgb photo = shot.pixel(1, shot.height() / 2);
        const QQuickItem* caption = item("TextEvent")->parentItem();
        // Clipping to the shot keeps pixel() from being asked for a point outside the image.
        const QRect rows[] = {caption->mapRectToScene(caption->boundingRect()).toAlignedRect() & shot.rect(),
                              QRect(0, shot.height() - 100, shot.width(), 100)};
        for (const QRect& area : rows) {
            int kept = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = 0; x < shot.width(); ++x) {
                    const QRgb pixel = shot.pixel(x, y);
                    // A pixel counts as photo when its furthest channel is at most 12 away. Over
                    // (250, 249, 245), a pixel of (240, 240, 236) differs by 10 and counts, while
                    // (230, 230, 225) differs by 20 and does not.
                    kept += std::max({std::abs(qRed(pixel) - qRed(photo)),
                                      std::abs(qGreen(pixel) - qGreen(photo)),
                                      std::abs(qBlue(pixel) - qBlue(photo))}) <= 12;
                }
            }
            // Half the pixels across the full width must be kept: for 100 rows of a shot 414 wide,
            // 20700 of 41400.
            EXPECT_GE(kept, area.height() * shot.width() / 2)
                << qPrintable(where) << " rows from " << area.top();
        }
    }
};

TEST_F(Legibility, TextsOverALightPhotoInThePreview)
{
    signIn();
    const auto results = VelkUserResultsAPIClient::Instance().GetUserResults(accessToken());
    // value() is read only once the request has succeeded.
    waitUntil("the results", [&] { return results.succeeded(); });
    Trophy medal = std::ranges::find(results.value().data, event("Trail du Vercors")->userResultId,
                                     &VelkUserResultsData::id)
                       ->trophy;
    medal.background_image_id = event("Nuit des Étoiles")->firstTrophy()->BackGroundImageId;
    // With an offer under way the preview takes its photo from currentFondTexture, so each round
    // can swap the picture without a download.
    user().OfferingTrophy = true;
    for (const auto& [name, image] : photos()) {
        VelkTrialCreateManager::Instance().currentFondTexture = image;
        VelkcupManager::Instance().SetTrophyToDisplay(medal, true);
        open("TrophyPreview");
        wait("TrophyPreview");
        expectHidden("loadingCircle");
        idle();
        expectLegible("preview-" + name);
        if (name != "busy")
            expectPhotoShows("preview-" + name);
        open("TrophyList");
        wait("TrophyList");
    }
}

TEST_F(Legibility, TextsOverALightPhotoInTheViewerAndOnItsShareCard)
{
    signIn();
    // A sponsor in the card's corner brings the app's logo to its top, over the photo.
    const VelkEventPtr shown = event("Semi-marathon de Bordeaux");
    shown->sponsorPosition = 3;
    shown->firstTrophy()->BackGroundImageId = event("Nuit des Étoiles")->firstTrophy()->BackGroundImageId;
    for (const auto& [name, image] : photos()) {
        shown->firstTrophy()->BackGroundTexture = image;
        view(shown->eventName);
        expectLegible("viewer-" + name);
        if (name != "busy")
            expectPhotoShows("viewer-" + name);
        tap("Icone Partager");
        expectShown("ImageLogoVelkcupHaut");
        // The share card moves the camera down, and the contrast is measured only after that move
        // has begun to show.
        waitUntil("the camera", [] { return viewer().cam().position().y() < -0.05f; });
        expectLegible("share-" + name);
        tap("quitter");
        open("TrophyList");
        wait("TrophyList");
    }
}

TEST_F(Legibility, TextsOverALightPhotoWhereTheTrophyFailedAndOnTheDiploma)
{
    signIn();
    const VelkcupPtr trophy = event("Semi-marathon de Bordeaux")->firstTrophy();
    trophy->trophy_url = trophy->trophy_path + "absent-Ios.glb";
    trophy->BackGroundImageId = event("Nuit des Étoiles")->firstTrophy()->BackGroundImageId;
    // The first photo is the white one.
    trophy->BackGroundTexture = photos().front().second;
    view("Semi-marathon de Bordeaux");
    expectShown("loadingErrorTxt");
    expectLegible("viewer-error");
    // The diploma can still be reached when the model has failed, so one visit covers both
    // screens.
    tap("Icone Documents");
    expectShown("OfficialLogo");
    expectLegible("diploma");
}

TEST_F(Legibility, TextsOverA3DBackdropInTheViewerWhateverItsInk)
{
    signIn();
    // The daylight backdrop is light, the mountain one dark; either may come with either ink.
    const std::pair<const char*, const char*> backdrops[] = {{"daylight", "Slalom des Écrins"},
                                                             {"mountain", "Cyclo des Volcans"}};
    for (const auto& [backdrop, shown] : backdrops) {
        for (const bool blackIcons : {true, false}) {
            // Both inks are tried on both backdrops, which makes four pictures, from
            // "viewer-daylight-black" to "viewer-mountain-white".
            event(shown)->blackBackgroundIcons = blackIcons;
            view(shown);
            expectLegible(QString("viewer-%1-%2").arg(backdrop, blackIcons ? "black" : "white"));
            open("TrophyList");
            wait("TrophyList");
        }
    }
}

} // namespace
} // namespace velk::test
