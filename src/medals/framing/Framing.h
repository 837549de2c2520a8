#pragma once

#include <QImage>
#include <QRectF>

namespace velk {

/// Where a picture lies under the fixed window that frames it. Lengths are canvas units, y pointing up.
struct Framing {
    QSizeF window;
    QSize picture;   ///< In pixels.
    QPointF offset;  ///< From the window's centre to the picture's.
    qreal scale = 1; ///< At 1, the picture is a little more than fills the window.

    /// The picture moves half as far as the finger.
    void pan(QPointF travel);
    /// `spread` is how far two fingers moved apart. A step that would reach a limit is dropped.
    void zoom(qreal spread, qreal divisor);

    /// The picture's place, from the window's lower-left corner.
    QRectF placement() const;
    bool coversWindow() const;
    /// The picture's pixels under the window, from its lower-left corner; empty when there are too few.
    QRect block() const;

private:
    QSizeF unscaledSize() const;
};

/// The block of `picture` whose lower-left pixel is (x, y).
QImage isolePortrait(const QImage& picture, int x, int y, int width, int height);

} // namespace velk
