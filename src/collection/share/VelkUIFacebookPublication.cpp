/*
 * Turns the current trophy into a card and passes it to the share sheet as a still picture or a
 * video. start() takes the event from the viewer, fills in the card and begins loading the
 * sponsor's logo; without a viewer or an event it stops before that. takePhoto() crops a grab of
 * the window, while takeGif() starts recordVideo(), which runs a TrophyFilm on the viewer's own
 * trophy. Both end in logWhenCompleted(), and videoEncours keeps either from starting while a
 * video is being made.
 */
#include "collection/share/VelkUIFacebookPublication.h"

#include "backend/results/VelkUserResultsAPIClient.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "collection/share/TrophyFilm.h"
#include "frame/core/SceneNames.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/bundle/Bundles.h"
#include "platform/device/Browser.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Log.h"
#include "platform/device/PictureDecoder.h"
#include "platform/device/ShareSheet.h"
#include "trophy/stage/TouchSurface.h"
#include "trophy/viewer/VelkUITrophy.h"

#include <QDir>
#include <QQuickWindow>

namespace velk {
namespace {

const SceneRegistration<VelkUIFacebookPublication> scene(SceneNames::FACEBOOK_PUBLICATION,
                                                         "collection/share/FaceBookPublication.qml");

/// One file serves every video, so that none piles up. It has a folder of its own, which no id can name.
QString videoPath()
{
    const QDir folder(service<DataFolder>().path("videos"));
    folder.mkpath(".");
    return folder.filePath("Velkcup.mp4");
}

void _OnShareCallback(const QString& userResultId)
{
    VelkUserResultsAPIClient::Instance().LogSharedResult(accessToken(), {.result_id = userResultId});
}

} // namespace

// Both are defined here because the header only declares TrophyFilm, and destroying the unique_ptr
// to it needs the whole type.
VelkUIFacebookPublication::VelkUIFacebookPublication() = default;
VelkUIFacebookPublication::~VelkUIFacebookPublication() = default;

void VelkUIFacebookPublication::start()
{
    if (const VelkUser& user = VelkUser::Instance(); user.spriteProfilLoaded)
        ProfilImage.setImage(user.spriteProfil);
    m_viewer = VelkUITrophy::find();
    if (!m_viewer || !m_viewer->currentEvent())
        return;
    m_event = m_viewer->currentEvent();
    m_viewer->present();
    m_viewer->listenTo(m_touches);
    writeCard();
    loadSponsorLogo();
}

void VelkUIFacebookPublication::stop()
{
    // Closing the screen in the middle of a video destroys the film here, before the viewer goes
    // back to its own display.
    StopRecording();
    if (m_viewer)
        m_viewer->showInfo();
}

void VelkUIFacebookPublication::writeCard()
{
    const VelkUITrophy::Caption caption = m_viewer->caption();
    m_user.setText(caption.user);
    m_team.setText(caption.team);
    // The caption is captured by value, so the function stays valid if it is called after
    // writeCard() has returned.
    m_eventAndTrial.compose([caption] { return caption.event() + " / " + caption.trial(); });
    m_place.compose(caption.place);
    // Going through setProperty() emits changed() for the QML side, which a plain assignment to
    // the member would not do.
    setProperty("lightBackground", m_viewer->blackIcons);
}

// Looks for the logo in the event's web bundle first. The sponsor's picture is asked of the trials
// API only when no bundle was loaded, either because the event names none or because the load
// failed.
Routine VelkUIFacebookPublication::loadSponsorLogo()
{
    std::shared_ptr<const bundle::Bundle> bundle;
    std::optional<Failure> failure; ///< Of the read that left the card without its logo.
    if (!m_event->sponsorUrl.isEmpty()) {
        const auto loading = service<bundle::Bundles>().load(m_event->sponsorUrl, m_event->sponsorVersion);
        co_await loading;
        if (loading.succeeded()) {
            bundle = loading.value();
        } else {
            log::warning("VelkUIFacebookPublication LoadImageSponsorFromWWW / " +
                         loading.failure().message());
            failure = loading.failure();
        }
    }

    if (const QString name = m_event->sponsorFileName.toLower(); bundle) {
        if (const auto logo = bundle->picture(name))
            spriteSponsor = logo->flattened();
        else
            log::error("VelkUIFacebookPublication LoadImageSponsorFromWWW / THE OBJECT MODEL IS NULL: "
                       "Récupération de l'objet dans le bundle web échouée " +
                       name);
    } else if (!m_event->sponsorId.isEmpty()) {
        const auto picture = decodePictureAside(
            VelkTrialsAPIClient::Instance().GetSponsorPicture(accessToken(), m_event->sponsorId));
        co_await picture;
        if (picture.succeeded()) {
            spriteSponsor = picture.value();
            // The second source has made up for a failed bundle, so there is nothing left to tell
            // the user.
            failure.reset();
        } else {
            log::error("VelkUIFacebookPublication LoadImageSponsor / " + picture.failure().message());
            failure = picture.failure();
        }
    }
    // The user is about to share the card, and must know that it lacks the sponsor's logo.
    if (failure)
        showFailure(CanvasNoConnexion, *failure);
    placeSponsorLogo();
    // Set last, and after a failure too: recordVideo() waits for this flag and then reads
    // spriteSponsor, so it must neither start early nor wait for a logo that will not come.
    m_sponsorSettled = true;
}

void VelkUIFacebookPublication::placeSponsorLogo()
{
    // Positions run from 1 to 3, and any other value leaves the card as it was. Position 2, for
    // example, picks index 1, ImageLogoSponsor2.
    const int position = m_event->sponsorPosition;
    if (spriteSponsor.isNull() || position < 1 || position > 3)
        return;
    const ui::Picture& logo =
        *std::array{&ImageLogoSponsor1, &ImageLogoSponsor2, &ImageLogoSponsor3}[position - 1];
    logo.setImage(spriteSponsor);
    logo.show();
    // The size is the server's, and must not let the logo swallow the card.
    if (m_event->sponsorSize.width() > 0)
        logo.item()->setSize(
            (m_event->sponsorSize / TouchSurface::pixelsPerPoint(logo.item())).boundedTo({207, 207}));
    // The sponsor's third place swaps the app's logo for the one in ImageLogoVelkcupHaut.
    ImageLogoVelkcup.setShown(position != 3);
    ImageLogoVelkcupHaut.setShown(position == 3);
}

void VelkUIFacebookPublication::gotoSiteSponsor()
{
    if (m_event && !m_event->sponsorSiteURL.isEmpty())
        service<Browser>().open(m_event->sponsorSiteURL);
}

void VelkUIFacebookPublication::takePhoto()
{
    if (videoEncours)
        return;
    const QQuickItem* card = panelMilieu.item();
    const QImage screen = card->window()->grabWindow();
    // The grab is in device pixels and the card in window units. A grab 1080 wide of a window 360
    // wide gives a ratio of 3, so a card that starts at y = 100 is cut from row 300.
    const qreal ratio = qreal(screen.width()) / card->window()->width();
    const QRectF band =
        QTransform::fromScale(ratio, ratio).mapRect(card->mapRectToScene(card->boundingRect()));
    // Rounding to whole pixels can take in a row from outside the card, so one row is trimmed at
    // the top and one at the bottom.
    logWhenCompleted(service<ShareSheet>().share(screen.copy(band.toRect().adjusted(0, 1, 0, -1))));
}

void VelkUIFacebookPublication::takeGif()
{
    // The exchange tests and sets the flag in one step, so a second tap finds it true and does
    // nothing. Without an event the flag is not touched.
    if (m_event && !std::exchange(videoEncours, true))
        recordVideo();
}

Routine VelkUIFacebookPublication::recordVideo()
{
    setProperty("progress", 0);
    m_videoFrame.setImage({});
    panelVideoLoading.show();
    const auto logoSettled = [this] { return m_sponsorSettled; };
    // The film hangs the logo once, in its constructor, so it cannot be made before the logo is
    // settled.
    co_await until(logoSettled);
    if (!m_viewer)
        co_return;

    StartRecording();
    const Promise<QString> video = m_film->record();
    co_await video;
    // The film, which has just settled that promise, must not be destroyed from within its own call.
    co_await endOfFrame();
    // Runs whether the film succeeded or failed, so the viewer is back and the loading panel gone
    // before the share sheet or the error is shown. The path is still held by the promise.
    StopRecording();
    if (video.succeeded()) {
        logWhenCompleted(service<ShareSheet>().share(video.value()));
    } else {
        log::error("VelkUIFacebookPublication OnVideoDone / " + video.failure().message());
        VideoNotMade.show();
    }
}

void VelkUIFacebookPublication::StartRecording()
{
    m_viewer->setViewShown(false);
    // The viewer is itself the stage that is filmed, so its view stays hidden while the film moves
    // the trophy.
    m_film = std::make_unique<TrophyFilm>(*m_viewer, *root(), spriteSponsor, videoPath());
    // Each recorded frame doubles as the preview in the loading panel. The connection ends with
    // the film or with this screen, whichever goes first.
    connect(m_film.get(), &TrophyFilm::frameTaken, this, [this](const QImage& frame, qreal progress) {
        m_videoFrame.setImage(frame);
        setProperty("progress", progress);
    });
}

void VelkUIFacebookPublication::StopRecording()
{
    // The film goes first, because its destructor puts the trophy back at rest before the view is
    // shown again. stop() also comes here when no film was made, and the reset then does nothing.
    m_film.reset();
    if (m_viewer)
        m_viewer->setViewShown(true);
    panelVideoLoading.hide();
    videoEncours = false;
}

void VelkUIFacebookPublication::logWhenCompleted(const Promise<bool>& share)
{
    // This handler belongs to the user's session and holds its own copy of the event, so it does
    // not need the screen. A share that was not completed gives false and is not logged.
    share.then(VelkUser::Instance().session(), [event = m_event](bool completed) {
        if (completed && event)
            _OnShareCallback(event->userResultId);
    });
    // This one shows an object of the screen, so it is tied to the screen's life.
    share.then(
        this, [](bool) {}, [this](const Failure&) { ShareNotSaved.show(); });
}

} // namespace velk
