#include "kit/base/Graphic.h"

#include <QImageReader>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGImageNode>

namespace velk {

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
    const QSize wanted = pixels();
    if (wanted.isEmpty() || (!m_image.isNull() && m_image.size() == wanted))
        return;
    QImageReader reader(QQmlFile::urlToLocalFileOrQrc(m_source));
    reader.setScaledSize(wanted);
    m_image = reader.read();
    if (m_image.isNull())
        qWarning("Cannot draw %s: %s", qPrintable(m_source.toString()), qPrintable(reader.errorString()));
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
    if (std::exchange(m_imageChanged, false))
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
