/*
 * Turns a picture file into a scene graph node in two steps. Polishing, on the main thread, works
 * out the size in pixels and reads the picture, or reuses one, under a key made of source and
 * size. The paint step, on the render thread, turns it into a texture, shared within the window
 * under the same key. Neither cache keeps what nobody else uses, but each is only swept at its
 * next lookup.
 */
#include "kit/base/Graphic.h"

#include <QImageReader>
#include <QMutex>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGImageNode>

#include <map>

namespace velk {
namespace {

/// Null, with a warning, when the file cannot be read. Read on the main thread, and kept while an item
/// holds it.
QImage picture(const QUrl& source, QSize pixels, const QString& key)
{
    static std::map<QString, QImage> shared;
    // Detached means that the map holds the last reference, so nothing shows this picture any
    // more.
    std::erase_if(shared, [](const auto& entry) { return entry.second.isDetached(); });
    if (const auto found = shared.find(key); found != shared.end())
        return found->second;
    QImageReader reader(QQmlFile::urlToLocalFileOrQrc(source));
    reader.setScaledSize(pixels);
    const QImage image = reader.read();
    if (image.isNull())
        qWarning("Cannot draw %s: %s", qPrintable(source.toString()), qPrintable(reader.errorString()));
    else
        shared.emplace(key, image);
    return image;
}

/// Made on a window's render thread, and freed there with the last node that shows it.
std::shared_ptr<QSGTexture> textureOf(QQuickWindow& window, const QString& key, const QImage& image)
{
    // Windows can each have a render thread of their own, and all of them share this map.
    static QMutex mutex;
    // The window is part of the key because a texture belongs to the graphics context it was made
    // for. Weak pointers leave the ownership to the nodes.
    static std::map<std::pair<QQuickWindow*, QString>, std::weak_ptr<QSGTexture>> made;
    const QMutexLocker lock(&mutex);
    std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<QSGTexture>& entry = made[{&window, key}];
    std::shared_ptr<QSGTexture> texture = entry.lock();
    if (!texture)
        entry = texture = std::shared_ptr<QSGTexture>(window.createTextureFromImage(image));
    return texture;
}

/// Shows a texture that it holds with the other nodes of its window that show the same picture.
struct SharedPictureNode : QSGNode {
    explicit SharedPictureNode(QQuickWindow& window) : image(window.createImageNode())
    {
        appendChildNode(image);
    }

    QSGImageNode* image;
    // Keeps the texture alive while `image` points to it, as an image node does not own its
    // texture by default.
    std::shared_ptr<QSGTexture> texture;
};

} // namespace

Graphic::Graphic(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    // `sourceSize` notifies through this signal too, so a change of either property leads to a new
    // key.
    connect(this, &Graphic::sourceChanged, this, &QQuickItem::polish);
}

QSize Graphic::pixels() const
{
    if (!m_sourceSize.isEmpty())
        return m_sourceSize;
    // Never less than its own size, so that a scene that grows from nothing still gets a picture.
    const QSizeF seen = size().expandedTo(mapRectToScene(boundingRect()).size());
    // An item of 20 by 10 in a scene enlarged twice is seen at 40 by 20; a ratio of 1.5 makes that
    // 60 by 30 pixels.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    return (seen * ratio).toSize();
}

void Graphic::updatePolish()
{
    const QSize size = pixels();
    const QString drawing =
        m_source.isEmpty() || size.isEmpty()
            ? QString()
            : QString("%1@%2x%3").arg(m_source.toString()).arg(size.width()).arg(size.height());
    // An equal key spares the read. It also means that a file that failed is not tried again until
    // its source or size changes.
    if (std::exchange(m_drawn, drawing) == drawing)
        return;
    m_image = drawing.isEmpty() ? QImage() : picture(m_source, size, drawing);
    update();
}

// The main thread is blocked while this runs, so the item's members can be read without a lock.
QSGNode* Graphic::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    if (m_image.isNull()) {
        // Returning null gives the node up, and Qt leaves its deletion to the item.
        delete node;
        return nullptr;
    }
    auto* shown = static_cast<SharedPictureNode*>(node);
    if (!shown)
        shown = new SharedPictureNode(*window());
    if (std::shared_ptr texture = textureOf(*window(), m_drawn, m_image); texture != shown->texture) {
        // The node gets the new texture before the assignment below may free the old one.
        shown->image->setTexture(texture.get());
        shown->texture = std::move(texture);
    }
    shown->image->setRect(boundingRect());
    shown->image->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return shown;
}

void Graphic::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        // Polishing may find the same key, for instance with a fixed `sourceSize`, and then asks
        // for no repaint; the node's rectangle must still follow the item.
        polish();
        update();
    }
}

void Graphic::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        // Drops the links to the former window first, so that its resizing no longer reaches this
        // item. The new window is null when the item leaves its scene.
        for (QMetaObject::Connection& connection : m_windowResized)
            disconnect(connection);
        if (value.window)
            m_windowResized = {connect(value.window, &QWindow::widthChanged, this, &QQuickItem::polish),
                               connect(value.window, &QWindow::heightChanged, this, &QQuickItem::polish)};
    }
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange)
        polish();
}

} // namespace velk
