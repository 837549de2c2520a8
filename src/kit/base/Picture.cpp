/*
 * Paints an image centred in the item, either fitted inside it or filling it. The image becomes a
 * brush, so that the rounded corners come simply from the shape drawn with it.
 */
#include "kit/base/Picture.h"

#include <QPainter>

namespace velk {

Picture::Picture(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    for (const auto changed : {&Picture::cropChanged, &Picture::radiusChanged})
        connect(this, changed, this, [this] { update(); });
}

void Picture::setImage(const QImage& image)
{
    // Compares identity, not pixels: copies of one image share a key, while equal images loaded
    // apart count as different.
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    update();
    Q_EMIT imageChanged();
}

void Picture::paint(QPainter* painter)
{
    if (empty())
        return;
    QRectF target(
        {},
        QSizeF(m_image.size()).scaled(size(), m_crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    target.moveCenter(boundingRect().center());

    // A painter only interpolates, which makes a much reduced picture grainy: reduce it properly first.
    const QSize pixels = painter->deviceTransform().mapRect(target).size().toSize().expandedTo({1, 1});
    // The brush below scales by the size of `fitted`, so the target stays the same whether or not
    // the picture was reduced.
    QImage fitted = pixels.width() < m_image.width()
                        ? m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        : m_image;
    QBrush brush(fitted);
    brush.setTransform(QTransform::fromTranslate(target.x(), target.y())
                           .scale(target.width() / fitted.width(), target.height() / fitted.height()));

    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    // When cropping, the target sticks out of the item: 200 by 100 in an item of 50 by 50 is laid
    // out at 100 by 50, and the middle 50 by 50 is drawn. Otherwise the corners rounded are the
    // picture's, not the item's.
    painter->drawRoundedRect(target.intersected(boundingRect()), m_radius, m_radius);
}

} // namespace velk
