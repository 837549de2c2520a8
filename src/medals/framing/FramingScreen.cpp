/*
 * Shows a picked picture under a fixed window and hands the part under that window to deliver().
 * The window and the picture's offset are kept in canvas units in m_framing, while the page speaks
 * in points, so values are converted on the way in and out. Gestures change m_framing and emit
 * placementChanged, which tells the page to read placement() again. NewSuivantButton cuts the
 * block, and a failed upload comes back through uploadFailed().
 */
#include "medals/framing/FramingScreen.h"

#include "frame/core/I18n.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Gallery.h"
#include "platform/device/Log.h"
#include "platform/device/PictureDecoder.h"
#include "platform/device/SystemInfo.h"
#include "platform/service/Service.h"
#include "trophy/stage/TouchSurface.h"

namespace velk {
namespace {

qreal zoomDivisor()
{
    const QString& model = service<SystemInfo>().model;
    return model == "iPhone10,3" || model == "iPhone10,6" ? 1000 : 300;
}

} // namespace

void FramingScreen::LoadPhoto()
{
    const bool png = m_kind.pngOnly;
    const auto picked = service<Gallery>().pickImage(translate(png ? "FramingPickPng" : "FramingPickJpg"),
                                                     png ? "image/png" : "image/jpg");
    picked.then(this, [this](const QString& path) {
        if (!path.isEmpty())
            showPicture(path);
    });
}

void FramingScreen::showPicture(const QString& path)
{
    const QImage picture = decodePictureFile(path, m_kind.maximumSize);
    // Returning here leaves the earlier picture and its framing untouched.
    if (picture.isNull()) {
        log::error("FramingScreen LoadPhoto / cannot read " + path);
        return blocImageIllisible.show();
    }
    // Size and image change together, since block() counts pixels of the image that
    // NewSuivantButton cuts.
    m_framing.picture = picture.size();
    ProfilImageCadrage.setImage(picture);
    Q_EMIT placementChanged();
    photoCadree();
}

qreal FramingScreen::unitsPerPoint() const
{
    return TouchSurface::pixelsPerPoint(root());
}

QSizeF FramingScreen::windowSize() const
{
    return m_framing.window / unitsPerPoint();
}

void FramingScreen::setWindowSize(QSizeF size)
{
    m_framing.window = size * unitsPerPoint();
    Q_EMIT placementChanged();
}

QRectF FramingScreen::placement() const
{
    const QRectF place = m_framing.placement();
    // Framing measures y upwards from the bottom, the page downwards from the top: in a window 300
    // high, a picture 400 high at y = -20 has its top at 300 + 20 - 400 = -80.
    const QPointF topLeft(place.x(), m_framing.window.height() - place.y() - place.height());
    const qreal units = unitsPerPoint();
    return {topLeft / units, place.size() / units};
}

void FramingScreen::pan(QVector2D travel)
{
    m_framing.pan(travel.toPointF());
    Q_EMIT placementChanged();
}

void FramingScreen::zoom(qreal spread)
{
    m_framing.zoom(spread, zoomDivisor());
    Q_EMIT placementChanged();
}

void FramingScreen::photoCadree()
{
    CadrageRedRectError.setShown(!m_framing.picture.isEmpty() && !m_framing.coversWindow());
}

void FramingScreen::NewSuivantButton()
{
    if (suivantButtonInProcess() || m_framing.picture.isEmpty())
        return;
    const QRect block = m_framing.block();
    if (block.isEmpty())
        return blocErreurCadrage.show();
    deliver(isolePortrait(ProfilImageCadrage.image(), block.x(), block.y(), block.width(), block.height()));
}

void FramingScreen::uploadFailed(const Failure& error)
{
    log::error("FramingScreen NewSuivantButton / " + error.message());
    // Hidden before the retry is offered, because NewSuivantButton does nothing while the circle
    // shows.
    loadingCircle.hide();
    reportFailure(error, this, "NewSuivantButton", [this] { NewSuivantButton(); });
    showRefusal(PictureNotSent, error);
}

} // namespace velk
