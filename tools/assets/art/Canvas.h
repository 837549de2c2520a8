#pragma once

#include <QImage>
#include <QPainter>

namespace velk::assets {

enum class Face { Regular, Bold, Heavy, Serif };

/// Code points of the icon font.
enum class Icon : char16_t {
    Add = 0xe145,
    Basketball = 0xea26,
    Bike = 0xe52f,
    Cup = 0xea23,
    Drop = 0xe798,
    Flower = 0xe545,
    Football = 0xea2f,
    Hiker = 0xe50a,
    Leaf = 0xea35,
    Medal = 0xea3f,
    Mountain = 0xe564,
    Person = 0xe7fd,
    Runner = 0xe566,
    Skier = 0xe509,
    Snowflake = 0xeb3b,
    Sun = 0xe430,
    Swimmer = 0xeb48,
    Tennis = 0xea32,
};

/// Call once, before any text or icon is drawn.
void loadFonts();

QColor faded(QColor color, float alpha);
QLinearGradient gradient(QPointF from, QPointF to, const QList<QColor>& colors);
/// A colour that fades away from a centre.
QRadialGradient glow(QPointF centre, float radius, const QColor& color);

/// A transparent picture with its painter: smooth, and without a pen.
class Canvas : public QPainter {
public:
    explicit Canvas(QSize size);
    ~Canvas() { end(); }

    QRectF area() const { return m_image.rect(); }
    QImage picture() const { return m_image.convertToFormat(QImage::Format_ARGB32); }
    QImage opaquePicture() const { return m_image.convertToFormat(QImage::Format_RGB32); }

    void cover(const QBrush& brush) { fillRect(area(), brush); }
    void disc(QPointF centre, float radius, const QBrush& brush);
    void ring(QPointF centre, float radius, float width, const QBrush& brush);
    void icon(Icon icon, QPointF centre, float size, const QBrush& brush);
    /// Wraps the text, and shrinks it from `size` until it fits the box.
    void write(const QString& text, const QRectF& box, float size, const QColor& color, Face face,
               Qt::Alignment alignment = Qt::AlignCenter);

private:
    QImage m_image;
};

} // namespace velk::assets
