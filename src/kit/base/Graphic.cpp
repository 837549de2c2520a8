#include "kit/base/Graphic.h"

#include <QImageReader>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGImageNode>

namespace velk {
namespace {

/// Null, with a warning, when the file cannot be read.
QImage read(const QUrl& source, QSize pixels)
{
    if (source.isEmpty())
        return {};
    QImageReader reader(QQmlFile::urlToLocalFileOrQrc(source));
    reader.setScaledSize(pixels);
    QImage image = reader.read();
    if (image.isNull())
        qWarning("Cannot draw %s: %s", qPrintable(source.toString()), qPrintable(reader.errorString()));
    return image;
}

} // namespace

Graphic::Graphic(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Graphic::sourceChanged, this, &QQuickItem::polish);
}

QSize Graphic::pixels() const
{
    if (!m_sourceSize.isEmpty())
        return m_sourceSize;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    return (size() * ratio).toSize();
}

void Graphic::updatePolish()
{
    const std::pair drawing(m_source, pixels());
    if (drawing.second.isEmpty() || std::exchange(m_drawn, drawing) == drawing)
        return;
    m_image = read(m_source, drawing.second);
    m_imageChanged = true;
    update();
}

QSGNode* Graphic::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    if (m_image.isNull()) {
        delete node;
        return nullptr;
    }
    auto* picture = static_cast<QSGImageNode*>(node);
    if (!picture) {
        picture = window()->createImageNode();
        picture->setOwnsTexture(true);
    }
    // A node may also be new because the window let go of its graphics.
    if (std::exchange(m_imageChanged, false) || !picture->texture())
        picture->setTexture(window()->createTextureFromImage(m_image));
    picture->setRect(boundingRect());
    picture->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return picture;
}

void Graphic::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        polish();
        update();
    }
}

void Graphic::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        polish();
}

} // namespace velk
