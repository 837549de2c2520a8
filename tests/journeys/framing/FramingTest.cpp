#include "journeys/support/Journey.h"

#include "backend/trials/VelkTrialsAPIClient.h"
#include "backend/users/VelkUserApiClient.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkUser.h"
#include "medals/framing/Framing.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk::test {
namespace {

/// Red and green above blue and yellow.
QImage quadrants(int side)
{
    // One pixel for each quadrant is enough: the default scaling does not blend, so the borders
    // stay sharp and each quarter keeps its pure colour at whatever size is asked for.
    QImage corners(2, 2, QImage::Format_RGB32);
    corners.setPixelColor(0, 0, Qt::red);
    corners.setPixelColor(1, 0, Qt::green);
    corners.setPixelColor(0, 1, Qt::blue);
    corners.setPixelColor(1, 1, Qt::yellow);
    return corners.scaled(side, side);
}

/// The nearest pure colours at four points, given as shares of the picture's sides.
QStringList coloursAround(const QImage& picture, QPointF centre)
{
    QStringList names;
    for (const QPointF step : {QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1), QPointF(1, 1)}) {
        // The samples lie 4% of each side away from the centre, so a centre of 0.5 reads at 0.46
        // and 0.54. The meeting point may therefore be off by a little less than 4% before a
        // sample falls in the wrong quadrant.
        const QPointF at = centre + step * 0.04;
        const QColor seen = picture.pixelColor(at.x() * picture.width(), at.y() * picture.height());
        // Each channel is rounded to fully on or fully off, which hides small changes from scaling
        // or compression: a red of 0.97, 0.05, 0.02 still reads "#ff0000".
        names << QColor::fromRgbF(seen.redF() > 0.5, seen.greenF() > 0.5, seen.blueF() > 0.5).name();
    }
    return names;
}

// The order follows the steps in coloursAround: top left, top right, bottom left, bottom right. A
// mirrored or turned picture holds the same four names in another order and fails the comparison.
const QStringList upright{"#ff0000", "#00ff00", "#0000ff", "#ffff00"};

struct PhotoFraming : Journey {
    PhotoFraming()
    {
        launchSignedIn(demo::organiser.email);
        wait("TrophyList");
        idle();
        open("Gallery");
    }
    void pickPicture(const QImage& picture)
    {
        picture.save(folder.filePath("picked.png"));
        pick(folder.filePath("picked.png"));
        expectShown("PanelCentraltest");
    }
    QImage download(const Promise<QByteArray>& request)
    {
        waitUntil("the picture", [&] { return request.settled(); });
        return QImage::fromData(request.value());
    }
};

TEST_F(PhotoFraming, UploadsTheFramedRegionTheRightWayUp)
{
    add("PhotoCadrage");
    pickPicture(quadrants(800));
    // The picture moves by 140 and 200 here, which pushes the framed region past its edge. The
    // same drag decides where the colours are expected to meet in the stored picture.
    drag({100, 250}, {240, 450});
    expectShown("CadrageRedRectError");
    picture("framing-outside");
    tap("NewSuivantButton");
    picture("framing-error");
    tap("blocErreurCadrage/Close");
    // The refusal happens before anything is sent; the error popup alone would not prove that.
    EXPECT_THAT(server.requests("POST", "/picture"), testing::IsEmpty());

    pinch(1.6);
    expectHidden("CadrageRedRectError");
    picture("framing-profile");
    // Read while the framing scene is still open, since a successful upload goes back to Gallery.
    // As a qreal it also keeps 70 / side a fraction instead of an integer zero.
    const qreal side = item("PanelCentraltest")->width();
    // Each failure says why and the screen stays: the next button, or the overlay's retry, sends again.
    expectFailures({.method = "POST",
                    .path = "/users/me/picture",
                    .act = [&] { tap("NewSuivantButton"); },
                    .lost =
                        [&] {
                            expectShown("ButtonRetry");
                            expectHidden("PictureNotSent");
                        },
                    .popup = "PictureNotSent",
                    .picture = "framing-not-sent-",
                    .close =
                        [&] {
                            tap("PictureNotSent/Close");
                            expectHidden("PictureNotSent");
                        }});
    expectScenes({"Gallery"});
    // One request for each simulated failure, plus the one that succeeds.
    EXPECT_EQ(server.requests("POST", "/users/me/picture").size(), std::ssize(faultCauses) + 1);

    const QImage stored = download(VelkUserApiClient::Instance().GetUserPicture(accessToken()));
    EXPECT_LT(stored.width(), 400);
    // A drag counts for half its length, as in the geometry test below, so 140 and 200 move the
    // meeting point 70 and 100 pixels from the middle of a panel that is side pixels wide.
    EXPECT_EQ(coloursAround(stored, {0.5 + 70 / side, 0.5 + 100 / side}), upright);
    // The user's picture held by the app must match the stored one in size, not the larger picked
    // original.
    EXPECT_EQ(VelkUser::Instance().spriteProfil.size(), stored.size());
}

TEST_F(PhotoFraming, SurvivesFilesThatAreNoPictureOrHugeAndSendsNothingWithoutAnEvent)
{
    wizard().NavigateForward("Gallery", "PhotoEventCadrage");
    QFile text(folder.filePath("notes.jpg"));
    // The name promises a JPEG but the content is plain text, so only decoding can tell. The flush
    // matters because the file is still open when the app reads it.
    ASSERT_TRUE(text.open(QFile::WriteOnly) && text.write("no picture") && text.flush());
    pick(text.fileName());
    expectShown("blocImageIllisible");
    picture("framing-unreadable");
    tap("blocImageIllisible/Close");
    expectHidden("blocImageIllisible");
    expectShown("NoPicture");
    picture("framing-empty");

    tap("PickPhoto");
    pickPicture(quadrants(5000));
    picture("framing-event");
    tap("NewSuivantButton");
    idle();
    // No event has an id yet, so the next button must not send the picture anywhere.
    EXPECT_THAT(server.requests("POST", "/picture"), testing::IsEmpty());

    // With an id set, the same button on the same screen now sends. The fault strikes a single
    // request, so the second tap gets through without clearing it.
    wizard().currentTrial->id = demo::draftEvent.id;
    server.fault("POST", "/trials/picture/", "500");
    tap("NewSuivantButton");
    expectCause("PictureNotSent", "refused");
    tap("PictureNotSent/Close");
    tap("NewSuivantButton");
    expectScenes({"Gallery"});
    const QImage stored =
        download(VelkTrialsAPIClient::Instance().GetTrialPicture(accessToken(), demo::draftEvent.id));
    // The picked picture is 5000 pixels wide, so this holds only if it was reduced before being
    // stored.
    EXPECT_LE(stored.width(), 2048);
    EXPECT_EQ(coloursAround(stored, {0.5, 0.5}), upright);
}

TEST_F(PhotoFraming, AnOwnStickerIsRoundAndNeedsNoModel)
{
    // The old id and normal map are there to be replaced; without them the checks at the end would
    // pass on an untouched sticker.
    wizard().sticker = Sticker{.id = "old", .normal_map_id = "bumps"};
    open("PhotoPastilleCadrage");
    pickPicture(quadrants(600));
    // Leaving first spares this test the designer; the reply must reach the medal all the same.
    server.hold("POST", "/users/me/stickers");
    tap("NewSuivantButton");
    EXPECT_EQ(expectRequest("POST", "/users/me/stickers").upload["type"], "image/png");
    open("Gallery");
    // This lets the held reply go, now that the framing scene has been left.
    server.clearFaults();
    waitUntil("the sticker", [] { return wizard().CreatingTrophyChanged; });

    EXPECT_NE(wizard().sticker->id, "old");
    EXPECT_EQ(wizard().sticker->id, wizard().templateStickerId);
    EXPECT_EQ(wizard().sticker->normal_map_id, "");
    // The corner lies outside the circle and must be fully transparent, which is why the upload
    // has to be a format with alpha such as PNG.
    EXPECT_EQ(wizard().currentStickerSprite.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(coloursAround(wizard().currentStickerSprite, {0.5, 0.5}), upright);
}

TEST_F(PhotoFraming, TheBackgroundOfAnOfferedTrophyLeavesTheDesignedMedalUnchanged)
{
    VelkUser::Instance().OfferingTrophy = true;
    add("PhotoFondCadrage");
    pickPicture(quadrants(600));
    picture("framing-background");
    tap("NewSuivantButton");
    expectScenes({"Gallery"});
    EXPECT_FALSE(wizard().CreatingTrophyChanged);
    EXPECT_EQ(coloursAround(wizard().currentFondTexture, {0.5, 0.5}), upright);
}

TEST(FramingGeometry, AnEdgeOnTheWindowIsInsideAndTheCutOutIsOnePixelShort)
{
    // The block starts centred at (900 - 800) / 2 = 50. Panning by 100 and -100 shifts it by half
    // as much the other way, to 0 and 100, where both edges just touch the picture. One more unit
    // to the right uncovers the window.
    Framing framing{.window = {800, 800}, .picture = {900, 900}};
    EXPECT_EQ(framing.block(), QRect(50, 50, 799, 799));
    framing.pan({100, -100});
    EXPECT_EQ(framing.block(), QRect(0, 100, 799, 799));
    framing.pan({1, 0});
    EXPECT_FALSE(framing.coversWindow());
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((Framing{.window = {800, 800}, .picture = {1, 1}}.block().isEmpty()));
}

TEST(FramingGeometry, AZoomStepThatReachesALimitIsDropped)
{
    Framing framing;
    // The second 300 and the -1200 would pass a limit, and scale stays at 2.0 and 0.5 rather than
    // moving part of the way. The steps share one Framing, so their order matters. Naming the
    // first pair's type lets the bare braces after it convert.
    for (const auto& [spread, scale] : {std::pair{300, 2.0}, {300, 2.0}, {-900, 0.5}, {-1200, 0.5}}) {
        framing.zoom(spread, 300);
        EXPECT_EQ(framing.scale, scale) << spread;
    }
}

} // namespace
} // namespace velk::test
