#pragma once

#include <QImage>
#include <QQuickItem>

#include <array>

namespace velk {

/// One of the app's own pictures, stretched over the item. Unlike Image, which wakes every picture plugin
/// at its first use, it wakes only the one that reads its file, which leaves the first frame sooner. Like
/// Image, graphics of one file and size share one picture and, in each window, one texture.
class Graphic : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source MEMBER m_source NOTIFY sourceChanged)
    /// The size it is drawn at before it is stretched; by default, the item's size on the screen, or more
    /// where its scene is enlarged.
    Q_PROPERTY(QSize sourceSize MEMBER m_sourceSize NOTIFY sourceChanged)

public:
    explicit Graphic(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void sourceChanged();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QSize pixels() const;

    QUrl m_source;
    QSize m_sourceSize;
    /// The file and size of `m_image`, empty while there is none.
    QString m_drawn;
    QImage m_image;
    /// The window's size enlarges a scaled scene without changing the item's own size.
    std::array<QMetaObject::Connection, 2> m_windowResized;
};

} // namespace velk
