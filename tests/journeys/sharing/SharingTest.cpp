/*
 * Checks what leaves the app when a trophy is shared, as a photo or a film, and that the viewer is
 * given back as it was, also after the hologram. Most tests sign in, open a trophy, tap its share
 * control, then compare three things: the card on screen, the files shared and the requests logged
 * by the server. Films are read back with FFmpeg into a count, a length and one still a second.
 * Faults are planted, on disk or in the server, before the step that meets them.
 */
#include "collection/share/VelkUIFacebookPublication.h"
#include "journeys/support/ViewerJourney.h"
#include "platform/view3d/WorldView.h"

#include <QDir>
#include <QQuickWindow>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace velk::test {
namespace {

class Sharing : public ViewerJourney {
protected:
    /// Waits for the video, with the usual patience for each of its frames: on a loaded machine the whole
    /// takes much longer than alone.
    void awaitFilm()
    {
        // The screen is looked up on each call, as it may close meanwhile. With no screen the
        // progress counts as complete, which ends the wait instead of hanging it.
        const auto progress = [] {
            const auto* screen = scenes().find<VelkUIFacebookPublication>();
            return screen ? screen->property("progress").toReal() : 1;
        };
        // Each change of progress starts a new wait, so the time limit applies to one step and not
        // to the film. Progress must already be below 1 on entry, or this returns at once.
        for (qreal done = progress(); done < 1; done = progress())
            waitUntil("the video's next frame", [&] { return progress() != done; });
    }
};

const QString bordeaux = "Semi-marathon de Bordeaux";
const QString vercors = "Trail du Vercors";
const QString biarritz = "Open de Biarritz";

// Stays at zero with no stills when the file can't be opened, so tests assert the frame count
// before they index the stills.
struct Film {
    // Codec names in stream order, each followed by a space, as in "h264 aac ".
    QString codecs;
    double seconds = 0;
    int frameCount = 0;
    QList<QImage> stills; ///< One a second.
};

// Changes the pixel format only, not the size. FFmpeg's RGB32 and Qt's Format_RGB32 both lay out a
// pixel as one 32-bit word in the machine's byte order, so the converter can write straight into
// the image.
QImage toImage(const AVFrame& frame)
{
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    SwsContext* converter =
        sws_getContext(frame.width, frame.height, AVPixelFormat(frame.format), frame.width, frame.height,
                       AV_PIX_FMT_RGB32, SWS_POINT, nullptr, nullptr, nullptr);
    // RGB32 is packed, so the first plane holds everything and the other three stay null.
    uint8_t* const planes[4] = {image.bits()};
    const int strides[4] = {int(image.bytesPerLine())};
    sws_scale(converter, frame.data, frame.linesize, 0, frame.height, planes, strides);
    sws_freeContext(converter);
    return image;
}

// Reads the whole file and counts every picture, instead of relying on a count in its header. The
// first stream is taken to be the video; packets of the others are skipped.
Film decode(const QString& path)
{
    Film film;
    AVFormatContext* file = nullptr;
    if (avformat_open_input(&file, qPrintable(path), nullptr, nullptr) < 0)
        return film;
    for (const AVStream* stream : std::span(file->streams, file->nb_streams))
        film.codecs += QString(avcodec_get_name(stream->codecpar->codec_id)) + ' ';
    const AVStream& pictures = *file->streams[0];
    // The duration is in units of the time base: 270 units of 1/30 second make 9 seconds.
    film.seconds = pictures.duration * av_q2d(pictures.time_base);

    AVCodecContext* decoder = avcodec_alloc_context3(avcodec_find_decoder(pictures.codecpar->codec_id));
    avcodec_parameters_to_context(decoder, pictures.codecpar);
    avcodec_open2(decoder, nullptr, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Runs once more after the last packet, to drain the decoder. The packet is released in the
    // loop's header so that the continue for other streams releases it too.
    for (bool more = true; more; av_packet_unref(packet)) {
        more = av_read_frame(file, packet) >= 0;
        if (more && packet->stream_index != 0)
            continue;
        // A null packet tells the decoder that the input has ended. It may still hold frames back
        // for reordering, and without this the last ones would be missing from the count.
        avcodec_send_packet(decoder, more ? packet : nullptr);
        while (avcodec_receive_frame(decoder, frame) >= 0) {
            // Keeps frames 0, 30, 60 and so on: 270 frames give nine stills, numbered 0 to 8 by
            // their second.
            if (film.frameCount++ % 30 == 0)
                film.stills << toImage(*frame);
        }
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&file);
    return film;
}

TEST_F(Sharing, SharesAPhotoAndAVideoOfTheTrophyOnShow)
{
    signIn();
    tapTile(vercors);
    // Moves on from the trophy that was tapped, so the share must follow the one on show:
    // bordeaux, not vercors.
    swipeToPrevious();
    awaitTrophy(bordeaux);
    tap("Icone Partager");
    expectText("TextEventEpreuveFB", bordeaux + " / 21 km");
    tap("ImageLogoSponsor2");
    EXPECT_EQ(openedLinks(), QStringList{"https://cimavent.example"});
    // The camera glides to its place for the card, and the picture waits until it is under way.
    waitUntil("the camera", [] { return viewer().cam().position().y() < -0.05f; });
    picture("share");

    tap("takePhoto");
    EXPECT_EQ(expectRequest("POST", "/results/sharing").json()["result_id"].toString(),
              event(bordeaux)->userResultId);
    const QImage photo(sharedFiles().value(0));
    // As wide as the window but clearly less high: the photo is a part of the screen, not all of
    // it.
    EXPECT_EQ(photo.width(), window().width());
    EXPECT_LT(photo.height(), window().height() * 0.85);
    // Looks at the middle half of the height, so for a photo 800 high at rows 200 to 599, where
    // the trophy has to be.
    EXPECT_GT(goldShare(photo.copy(0, photo.height() / 4, photo.width(), photo.height() / 2)), 0.08);

    tap("takeGif");
    waitUntil("some frames", [&] { return !item("VideoFrame")->property("empty").toBool(); });
    picture("recording");
    awaitFilm();
    // The photo made the first of these requests, so the film's is the second.
    EXPECT_EQ(expectRequest("POST", "/results/sharing", 2).json()["result_id"].toString(),
              event(bordeaux)->userResultId);
    const Film film = decode(sharedFiles().value(1));
    EXPECT_EQ(film.codecs, "h264 aac ");
    EXPECT_NEAR(film.seconds, 9, 0.001);
    ASSERT_EQ(film.frameCount, 270);
    EXPECT_EQ(film.stills[0].size(), QSize(480, 640));
    // Still 4 is frame 120, four seconds in, when the turning trophy shows its edge and less than
    // half as much gold.
    EXPECT_GT(goldShare(film.stills[0]), 2 * goldShare(film.stills[4])) << "face on, then edge on";
    if (const QString shots = qEnvironmentVariable("VELK_SHOTS"); !shots.isEmpty())
        film.stills[7].save(shots + "/video.png");

    tap("quitter");
    expectScenes({"Trophy"});
    expectShown("TextUser");
    EXPECT_EQ(viewer().modeUI, ViewMode::Normal);
    // The share view moves the trophy, and closing it must put it back here.
    EXPECT_EQ(viewer().exhibit.Obj->position(), QVector3D(0, 0, 1));
}

TEST_F(Sharing, FilmsMadeOneAfterAnotherAreTheSame)
{
    signIn();
    view(bordeaux);
    tap("Icone Partager");
    // The number counts the films made so far in this test, from 1. It picks both the request and
    // the shared file, so the calls must run in the order 1, 2, 3.
    const auto film = [&](int number) {
        tap("takeGif");
        awaitFilm();
        expectRequest("POST", "/results/sharing", number);
        Film made = decode(sharedFiles().value(number - 1));
        if (const QString shots = qEnvironmentVariable("VELK_SHOTS"); !shots.isEmpty()) {
            for (int still = 0; still < made.stills.size(); ++still)
                made.stills[still].save(shots + QString("/film-%1-%2.png").arg(number).arg(still));
        }
        return made;
    };
    const Film first = film(1);
    // Without this, films that all failed to decode would be empty and compare as equal.
    ASSERT_EQ(first.frameCount, 270);
    // Again on the same card, then on a card opened anew.
    const Film second = film(2);
    tap("quitter");
    tap("Icone Partager");
    const Film third = film(3);
    // Frames are made and encoded alike each time, so the stills are the same to the pixel.
    for (const auto& [number, again] : {std::pair(2, &second), std::pair(3, &third)}) {
        SCOPED_TRACE(testing::Message() << "film " << number);
        EXPECT_EQ(again->frameCount, first.frameCount);
        EXPECT_NEAR(again->seconds, first.seconds, 0.001);
        // Stops here on a different count, since the loop below indexes both lists alike.
        ASSERT_EQ(again->stills.size(), first.stills.size());
        for (int still = 0; still < first.stills.size(); ++still)
            EXPECT_EQ(again->stills[still], first.stills[still]) << "second " << still;
    }
}

TEST_F(Sharing, ClosingWhileRecordingRestoresTheViewerAndSharesNothing)
{
    signIn();
    view("Challenge des Quatre Saisons");
    tap("Icone Partager");
    tap("takeGif");
    // Makes sure that recording has really begun, or closing would interrupt nothing.
    waitUntil("some frames", [&] { return !item("VideoFrame")->property("empty").toBool(); });
    tap("quitter");
    expectScenes({"Trophy"});
    // Gives work still pending the chance to finish, so that a late share would be caught by the
    // checks below.
    idle();
    expectShown("cam");
    for (const world::Node* node : viewer().exhibit.nodes())
        EXPECT_EQ(node->position(), QVector3D(0, 0, 1));
    EXPECT_THAT(sharedFiles(), testing::IsEmpty());
    EXPECT_THAT(server.requests("POST", "/results/sharing"), testing::IsEmpty());
    // Holds as well if the folder was never made; what matters is that no partial film stays
    // behind.
    EXPECT_TRUE(QDir(folder.filePath("videos")).isEmpty());
}

TEST_F(Sharing, AVideoThatCannotBeSavedSaysSoAndSharesNothing)
{
    // A file where the videos' folder should be leaves the film nowhere to go.
    QFile blocker(folder.filePath("videos"));
    // Opening for writing creates the file, which has to be there before the film tries to make
    // its folder.
    ASSERT_TRUE(blocker.open(QFile::WriteOnly));
    signIn();
    view("Challenge des Quatre Saisons");
    tap("Icone Partager");
    tap("takeGif");
    // Progress reaches its end even when the film can't be saved; the message comes after.
    awaitFilm();
    expectShown("VideoNotMade");
    picture("share-video-not-made");
    tap("VideoNotMade/Close");
    expectHidden("VideoNotMade");
    expectHidden("panelVideoLoading");
    EXPECT_THAT(sharedFiles(), testing::IsEmpty());
    EXPECT_THAT(server.requests("POST", "/results/sharing"), testing::IsEmpty());
}

TEST_F(Sharing, APhotoThatCannotBeSavedSaysSoAndIsNotLogged)
{
    // A folder where the shared photo should go leaves it nowhere to go.
    ASSERT_TRUE(QDir().mkpath(folder.filePath("shared-1.png")));
    // The first shared file of a run is named shared-1.png, so the folder above blocks this very
    // photo.
    signIn();
    view("Challenge des Quatre Saisons");
    tap("Icone Partager");
    tap("takePhoto");
    expectShown("ShareNotSaved");
    picture("share-not-saved");
    tap("ShareNotSaved/Close");
    expectHidden("ShareNotSaved");
    EXPECT_THAT(server.requests("POST", "/results/sharing"), testing::IsEmpty());
}

TEST_F(Sharing, AsksTheBackEndForASponsorLogoWhoseBundleFails)
{
    signIn();
    // Moves the logo to the third place, hence ImageLogoSponsor3 below. It is set before the
    // trophy is opened, so that the card is built with it.
    event(vercors)->sponsorPosition = 3;
    server.fault("GET", "Sponsors/logo", "500");
    view(vercors);
    tap("Icone Partager");
    expectShown("ImageLogoSponsor3");
    expectShown("ImageLogoVelkcupHaut");
    expectHidden("ImageLogoVelkcup");
    picture("share-sponsor-3");
    // One failed source is no error for the user as long as the other gives the logo.
    expectHidden("CanvasNoConnexion");
    tap("quitter");

    // Without either, the card goes without the logo, and says so before it is shared.
    struct Case {
        const char* mode;
        int times; ///< A dropped read is sent again on another connection, so it is dropped for good.
        const char* says;
    };
    // The two modes must read differently: an answer of 500 blames the service, a dropped
    // connection the user's network.
    for (const auto& [mode, times, says] :
         {Case{"500", 1, "Velkcup n’a pas fourni"}, Case{"drop", -1, "Vérifiez votre réseau"}}) {
        SCOPED_TRACE(mode);
        // Set again in each round, because clearFaults at the end of a round removes both faults.
        server.fault("GET", "Sponsors/logo", "500");
        server.fault("GET", "/sponsors/picture/", mode, times);
        tap("Icone Partager");
        expectTextContains("CanvasNoConnexion", says);
        picture(QString("share-sponsor-") + mode);
        tap("CanvasNoConnexion/Close");
        expectHidden("ImageLogoSponsor3");
        tap("quitter");
        server.clearFaults();
    }
}

TEST_F(Sharing, TheHologramShowsFourMirroredViewsAndGivesTheViewerBack)
{
    signIn();
    tapTile(biarritz);
    const world::Node& trophy = *viewer().exhibit.Obj;
    const world::Node& background = *event(biarritz)->firstTrophy()->ObjBackGround;
    // Copied before the hologram opens, to check the mirrored scale against it and, at the end,
    // the restored one.
    const QVector3D scale = trophy.localScale();
    tap("Icone Hologramme");
    expectShown("CanvasPanelInfo");
    // Ticked here and checked by the last lines, where the help must stay away on the second
    // opening.
    tap("NeverAgain");
    picture("hologram-help");
    tap("Close");
    picture("hologram");

    const QImage screen = screenshot();
    for (const char* name : {"topCam", "rightCam", "bottomCam", "leftCam"}) {
        const QQuickItem* view = item(name);
        EXPECT_GT(goldShare(screen.copy(view->mapRectToScene(view->boundingRect()).toRect())), 0.02) << name;
    }
    const QVector3D facing = trophy.forward();
    // The trophy turns by itself here, with no drag. For unit vectors, 0.95 is an angle of about
    // 18 degrees.
    waitUntil("a turn", [&] { return QVector3D::dotProduct(trophy.forward(), facing) < 0.95f; });
    // The negative x is the mirroring; the size along the other axes stays as it was.
    EXPECT_EQ(trophy.localScale(), scale * QVector3D(-1, 1, 1));
    EXPECT_FALSE(background.isShown());

    tap("sliderDist");
    EXPECT_NEAR(qobject_cast<view3d::WorldView*>(item("leftCam"))->camera().position().x(), -0.825, 0.02);
    const QQuickItem* square = item("Square");
    const QQuickItem* ok = item("ButtonOk");
    const QQuickItem* back = item("PanelRetourHologram");
    // Counted on the render thread, as each frame is swapped.
    std::atomic<int> frames = 0;
    // The direct connection runs the counter on the thread that emits the signal. A queued one
    // would wait for the main thread's event loop and count late.
    const QMetaObject::Connection counting = QObject::connect(
        square->window(), &QQuickWindow::frameSwapped, square, [&frames] { ++frames; }, Qt::DirectConnection);
    tap("TapButton");
    expectHidden("sliderDist");
    waitUntil("OK to go", [ok] { return !ok->isVisible(); });
    // Stops the count before it is read, and before the local counter goes out of scope.
    QObject::disconnect(counting);
    picture("hologram-clear");
    EXPECT_LT(square->opacity(), 0.1);
    // The square loses 0.02 a frame drawn, whatever the pace of the frames.
    const int drawn = frames;
    // From full opacity, steps of 0.02 take 50 frames to reach zero. The range leaves room for a
    // few frames drawn around the start and the end of the count.
    EXPECT_GE(drawn, 44) << drawn;
    EXPECT_LE(drawn, 52) << drawn;
    tap("top");
    // Has to be read right after the tap, while the fade is still near its start.
    EXPECT_LT(square->opacity(), 0.5) << "it comes back from faint";
    EXPECT_EQ(back->opacity(), square->opacity()) << "the back control fades in with it";
    tap("PanelRetourHologram");
    expectScenes({"Trophy"});
    expectShown("TextUser");
    EXPECT_EQ(trophy.localScale(), scale);
    EXPECT_EQ(trophy.position(), QVector3D(0, 0, 1));
    EXPECT_TRUE(background.isShown());

    tap("Icone Hologramme");
    wait("Hologram");
    expectHidden("CanvasPanelInfo");
}

} // namespace
} // namespace velk::test
