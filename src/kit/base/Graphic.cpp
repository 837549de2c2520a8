#include "kit/base/Graphic.h"

#include <QCache>
#include <QImageReader>
#include <QMutex>
#include <QQmlFile>
#include <QQuickWindow>
#include <QSGImageNode>

#include <map>

namespace velk {
namespace {

/// Null, with a warning, when the file cannot be read.
QImage read(const QUrl& source, QSize pixels)
{
    QImageReader reader(QQmlFile::urlToLocalFileOrQrc(source));
    reader.setScaledSize(pixels);
    QImage image = reader.read();
    if (image.isNull())
        qWarning("Cannot draw %s: %s", qPrintable(source.toString()), qPrintable(reader.errorString()));
    return image;
}

/// Read on the main thread.
QImage picture(const QUrl& source, QSize pixels, const QString& key)
{
    static QCache<QString, QImage> read(16 << 20);
    if (const QImage* known = read.object(key))
        return *known;
    const QImage image = velk::read(source, pixels);
    read.insert(key, new QImage(image), int(image.sizeInBytes()));
    return image;
}

/// Each window's textures, made on its render thread and freed there when it lets go of its graphics.
class Textures {
public:
    static QSGTexture* of(QQuickWindow& window, const QString& key, const QImage& image)
    {
        const QMutexLocker lock(&s_mutex);
        const auto [held, first] = s_windows.try_emplace(&window);
        if (first)
            watch(window);
        std::unique_ptr<QSGTexture>& texture = held->second[key];
        if (!texture)
            texture.reset(window.createTextureFromImage(image));
        return texture.get();
    }

private:
    static void watch(QQuickWindow& window)
    {
        const auto drop = [&window](bool whole) {
            const QMutexLocker lock(&s_mutex);
            whole ? void(s_windows.erase(&window)) : s_windows[&window].clear();
        };
        QObject::connect(
            &window, &QQuickWindow::sceneGraphInvalidated, &window, [drop] { drop(false); },
            Qt::DirectConnection);
        QObject::connect(&window, &QObject::destroyed, [drop] { drop(true); });
    }

    static inline QMutex s_mutex;
    static inline std::map<QQuickWindow*, std::map<QString, std::unique_ptr<QSGTexture>>> s_windows;
};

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
    const QSize size = pixels();
    const QString drawing =
        m_source.isEmpty() || size.isEmpty()
            ? QString()
            : QString("%1@%2x%3").arg(m_source.toString()).arg(size.width()).arg(size.height());
    if (std::exchange(m_drawn, drawing) == drawing)
        return;
    m_image = drawing.isEmpty() ? QImage() : picture(m_source, size, drawing);
    update();
}

QSGNode* Graphic::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    if (m_image.isNull()) {
        delete node;
        return nullptr;
    }
    auto* shown = static_cast<QSGImageNode*>(node);
    if (!shown)
        shown = window()->createImageNode();
    if (QSGTexture* texture = Textures::of(*window(), m_drawn, m_image); shown->texture() != texture)
        shown->setTexture(texture);
    shown->setRect(boundingRect());
    shown->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return shown;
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
