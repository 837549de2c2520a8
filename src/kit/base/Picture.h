#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace velk {

/// Shows a picture held in memory, whole or cropped to fill the item, with optionally rounded corners.
class Picture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image MEMBER m_image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY imageChanged)
    Q_PROPERTY(bool crop MEMBER m_crop NOTIFY cropChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY radiusChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    void setImage(const QImage& image);
    bool empty() const { return m_image.isNull(); }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void imageChanged();
    void cropChanged();
    void radiusChanged();

private:
    QImage m_image;
    bool m_crop = false;
    qreal m_radius = 0;
};

} // namespace velk
