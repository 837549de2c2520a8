/*
 * Draws a tree of pictures into one image. flattened() sets up a painter whose origin is the
 * picture's centre and whose unit is the tree's own; paint() then walks the tree, drawing a
 * picture's image, its text and its children in that order, so that later ones cover earlier ones.
 * The functions that edit work on a copy and leave the original as it was.
 */
#include "platform/bundle/Picture.h"

#include <QPainter>

namespace velk::bundle {

namespace {

constexpr int longestSide = 4096;

QImage tinted(QImage image, const QColor& color)
{
    if (color == Qt::white)
        return image;
    // Unpremultiplied, as colour and alpha are multiplied apart: a red of 200 under a tint of 128
    // gives 200 * 128 / 255 = 100.
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(row, row + image.width(), row, [&](QRgb pixel) {
            return qRgba(qRed(pixel) * color.red() / 255, qGreen(pixel) * color.green() / 255,
                         qBlue(pixel) * color.blue() / 255, qAlpha(pixel) * color.alpha() / 255);
        });
    }
    return image;
}

void paint(QPainter& painter, const Picture& picture)
{
    if (!picture.image.isNull()) {
        const QRectF place(QPointF(picture.size.width(), picture.size.height()) / -2, picture.size);
        // The painter samples only four pixels, which makes a much reduced image ragged.
        const QSize pixels =
            painter.transform().mapRect(place).size().boundedTo(picture.image.size()).toSize();
        // Never more pixels than the image has; enlarging is left to the painter.
        const QImage reduced = picture.image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(place, tinted(reduced, picture.color));
    }
    if (picture.text)
        picture.text->paint(painter);
    for (const Picture& child : picture.children) {
        if (!child.shown)
            continue;
        painter.save();
        // Offsets point up, while the painter's y points down.
        painter.translate(child.offset.x(), -child.offset.y());
        paint(painter, child);
        painter.restore();
    }
}

} // namespace

const Picture* Picture::child(QStringView childName) const
{
    const auto found = std::ranges::find(children, childName, &Picture::name);
    return found == children.end() ? nullptr : &*found;
}

Picture* Picture::child(QStringView childName)
{
    return const_cast<Picture*>(std::as_const(*this).child(childName));
}

Picture Picture::withImage(QStringView childName, const QImage& childImage) const
{
    Picture copy = *this;
    if (Picture* place = copy.child(childName)) {
        place->image = childImage;
        place->color = Qt::white;
        place->shown = true;
    }
    return copy;
}

Picture Picture::withTexts(const std::function<QString(const QString&)>& valueOf) const
{
    Picture copy = *this;
    if (copy.text)
        copy.text->value = valueOf(name);
    for (Picture& each : copy.children)
        each = each.withTexts(valueOf);
    return copy;
}

QImage Picture::flattened(QSize pixels) const
{
    if (pixels.isEmpty())
        pixels = image.isNull() ? size.boundedTo({longestSide, longestSide}).toSize() : image.size();
    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    // The image is null when a side rounds to 0 or memory runs out; an empty size could not be
    // divided by below.
    if (result.isNull() || size.isEmpty())
        return {};
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A picture of 2 by 1 units on 400 by 200 pixels is scaled by 200, so its corner (-1, -0.5)
    // lands on pixel (0, 0).
    painter.translate(pixels.width() / 2.0, pixels.height() / 2.0);
    painter.scale(pixels.width() / size.width(), pixels.height() / size.height());
    paint(painter, *this);
    return result;
}

} // namespace velk::bundle
