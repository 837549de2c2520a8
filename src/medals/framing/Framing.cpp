/*
 * Works out how a picture lies behind a fixed window and which of its pixels the window shows. The
 * picture is first sized to cover the window with some overhang, then scale and offset are applied
 * around the window's centre.
 */
#include "medals/framing/Framing.h"

namespace velk {
namespace {

constexpr qreal panShare = 0.5;
constexpr qreal smallestScale = 0.1;
constexpr qreal largestScale = 4;
/// Leaves room to pan from the start.
constexpr qreal overhang = 1.125;

} // namespace

void Framing::pan(QPointF travel)
{
    offset += travel * panShare;
}

void Framing::zoom(qreal spread, qreal divisor)
{
    // With a divisor of 100, a spread of 50 multiplies the scale by 1.5 and one of -50 divides it
    // by 1.5, so the two cancel out. A step that would reach a limit is dropped whole.
    const qreal factor = 1 + std::abs(spread) / divisor;
    const qreal next = spread > 0 ? scale * factor : scale / factor;
    if (next > smallestScale && next < largestScale)
        scale = next;
}

QSizeF Framing::unscaledSize() const
{
    return picture.isEmpty() ? QSizeF(0, 0)
                             : QSizeF(picture).scaled(window * overhang, Qt::KeepAspectRatioByExpanding);
}

QRectF Framing::placement() const
{
    QRectF place({}, unscaledSize() * scale);
    place.moveCenter(QRectF({}, window).center() + offset);
    return place;
}

bool Framing::coversWindow() const
{
    return placement().contains(QRectF({}, window));
}

QRect Framing::block() const
{
    // An empty picture never covers the window, so the division below does not meet a zero width.
    if (!coversWindow())
        return {};
    const qreal pixelsPerUnit = picture.width() / unscaledSize().width();
    const QPointF corner = -placement().topLeft() / scale * pixelsPerUnit;
    // One pixel short, so that rounding never reaches past the picture.
    const auto pixels = [&](qreal length) { return int(std::trunc(length / scale) * pixelsPerUnit - 1); };
    return {int(corner.x()), int(corner.y()), pixels(window.width()), pixels(window.height())};
}

QImage isolePortrait(const QImage& picture, int x, int y, int width, int height)
{
    // Here y counts from the bottom: in a picture 100 high, y 10 and height 30 start the copy at
    // row 60.
    return picture.copy(x, picture.height() - y - height, width, height);
}

} // namespace velk
