/*
 * Paints the flat artwork, each function on a fresh Canvas or QImage of fixed size that it returns
 * as a finished QImage. Layers go from back to front, since later ones cover earlier ones: ground,
 * then rays, rings or discs, then icon and text. Pictures that fill their canvas leave through
 * opaquePicture(), those with rounded corners through picture(), which keeps the alpha. The fonts
 * must be loaded before a function that draws an icon or text is called.
 */
#include "art/Graphics.h"

#include "art/Scenery.h"

#include <QVector3D>

namespace velk::assets {
namespace {

QLinearGradient sheen(const QRectF& area, const QColor& color)
{
    return gradient(area.topLeft(), area.bottomRight(), {color.lighter(128), color, color.darker(150)});
}

void drawRaisedIcon(Canvas& canvas, Icon icon, QPointF centre, float size, const QBrush& brush)
{
    // The shadows go first so that the icon covers their middle. Where all three overlap, the
    // black adds up to about 25% (1 - 0.91³); at size 232 they drop by about 1.9, 3.7 and 5.6
    // pixels.
    for (float drop : {0.008f, 0.016f, 0.024f})
        canvas.icon(icon, centre + QPointF(0, drop * size), size, faded(Qt::black, 0.09f));
    canvas.icon(icon, centre, size, brush);
}

void drawRays(Canvas& canvas, QPointF centre)
{
    canvas.setBrush(glow(centre, canvas.area().width() * 0.8, faded(Qt::white, 0.14f)));
    const QRectF reach = QRectF(-1000, -1000, 2000, 2000).translated(centre);
    // Qt counts pie angles in sixteenths of a degree. Wedges of 10 degrees start at 5, 25, 45 and
    // so on, with gaps as wide between them; their arcs lie 1000 pixels out, beyond the canvas.
    for (int degrees = 0; degrees < 360; degrees += 20)
        canvas.drawPie(reach, (degrees + 5) * 16, 10 * 16);
}

} // namespace

QImage sticker(Icon icon, const QColor& color)
{
    Canvas canvas({384, 384});
    const QPointF centre = canvas.area().center();
    canvas.cover(sheen(canvas.area(), color));
    drawRays(canvas, centre);
    canvas.ring(centre, 190, 40, color.darker(190));
    canvas.ring(centre, 168, 6, QColor(0xfff3d6));
    drawRaisedIcon(canvas, icon, centre, 232, Qt::white);
    return canvas.opaquePicture();
}

QImage stickerNormalMap()
{
    QImage map(128, 128, QImage::Format_RGB32);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            // 63.5 is the middle of pixels 0 to 127, and y is flipped so that green grows upwards.
            // A unit vector times 127 plus 128 stays within a byte: pixel (0, 0) becomes (108,
            // 147, 251), a slight tilt up and to the left.
            const QVector3D dome = QVector3D(x - 63.5f, 63.5f - y, 400).normalized() * 127;
            map.setPixel(x, y, qRgb(128 + dome.x(), 128 + dome.y(), 128 + dome.z()));
        }
    }
    return map;
}

QImage stickerMetallicMap()
{
    QImage map(8, 8, QImage::Format_RGB32);
    map.fill(qRgb(24, 160, 24));
    return map;
}

QImage categoryTile(Icon icon, const QColor& color)
{
    Canvas canvas({300, 300});
    canvas.setBrush(sheen(canvas.area(), color));
    canvas.drawRoundedRect(canvas.area(), 40, 40);
    // From here on, paint lands only where the tile already has some, so the rings cannot fill the
    // transparent corners.
    canvas.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    for (float radius : {150.f, 215.f, 280.f})
        canvas.ring({290, 300}, radius, 30, faded(Qt::white, 0.06f));
    drawRaisedIcon(canvas, icon, canvas.area().center(), 164, Qt::white);
    return canvas.picture();
}

QImage emblem(Icon icon, const QColor& color)
{
    Canvas canvas({512, 600});
    const QPointF centre(256, 262);
    canvas.cover(sheen(canvas.area(), color));
    drawRays(canvas, centre);
    const auto gilt = gradient({150, 100}, {360, 420}, {0xfff4c9, 0xf3c969, 0xd49a35});
    canvas.ring(centre, 178, 7, gilt);
    drawRaisedIcon(canvas, icon, centre, 270, gilt);
    return canvas.opaquePicture();
}

QImage silhouette()
{
    Canvas canvas({256, 256});
    canvas.cover(sheen(canvas.area(), 0x5b6478));
    canvas.icon(Icon::Person, {128, 124}, 210, QColor(0xdde2ec));
    return canvas.opaquePicture();
}

QImage ribbonCloth(const QList<Stripe>& stripes)
{
    constexpr int side = 384, thread = 4;
    Canvas canvas({side, side});
    double total = 0, inset = 0;
    for (const Stripe& stripe : stripes)
        total += 2 * stripe.width;
    // Each stripe is painted across the middle of the one before, so widths are proportions and
    // not pixels. Widths 1 and 2 give a total of 6: the first fills all 384 pixels, the second
    // those from 64 to 320.
    for (const Stripe& stripe : stripes) {
        canvas.fillRect(canvas.area().adjusted(inset, 0, -inset, 0), stripe.color);
        inset += side * stripe.width / total;
    }
    for (int y = 0; y < side; y += 2 * thread) {
        canvas.fillRect(QRect(0, y, side, 2), faded(Qt::black, 0.1f));
        for (int x = 0; x < side; x += thread) {
            // Odd columns sit one thread lower, which makes a chequered weave: with y = 0, x = 0
            // gives 0 and x = 4 gives 4.
            const int knot = y + x / thread % 2 * thread;
            canvas.fillRect(QRect(x, knot, thread, 2), faded(Qt::black, 0.08f));
            canvas.fillRect(QRect(x, knot + 2, thread - 1, 2), faded(Qt::white, 0.06f));
        }
    }
    canvas.cover(
        gradient({0, 0}, {0, side},
                 {faded(Qt::black, 0.2f), Qt::transparent, Qt::transparent, faded(Qt::black, 0.3f)}));
    return canvas.opaquePicture();
}

QImage banner(const Brand& brand)
{
    Canvas canvas({1086, 300});
    canvas.cover(gradient({0, 0}, {1086, 300}, {brand.color.darker(150), brand.color.lighter(125)}));
    canvas.setOpacity(0.35);
    // The seed comes from the colour, so a brand gets the same hills on each run. No sky is
    // needed, as drawRanges takes the haze separately.
    drawRanges(canvas, {.land = brand.color.darker(220), .relief = 0.4f, .seed = brand.color.rgb()},
               brand.color, 215);
    canvas.setOpacity(1);
    canvas.disc({170, 150}, 92, brand.accent);
    canvas.icon(brand.icon, {170, 148}, 122, brand.color.darker(150));
    canvas.write(brand.name, {304, 44, 720, 136}, brand.face == Face::Serif ? 124 : 96, Qt::white, brand.face,
                 Qt::AlignLeft);
    canvas.write(brand.slogan, {308, 176, 720, 60}, 42, brand.accent, Face::Regular, Qt::AlignLeft);
    return canvas.opaquePicture();
}

QImage logo(const Brand& brand)
{
    Canvas canvas({400, 400});
    canvas.setBrush(sheen(canvas.area(), brand.color));
    canvas.drawRoundedRect(canvas.area(), 72, 72);
    canvas.disc({200, 156}, 98, brand.accent);
    canvas.icon(brand.icon, {200, 150}, 150, brand.color.darker(150));
    canvas.write(brand.name, {30, 274, 340, 84}, 60, Qt::white, brand.face);
    return canvas.picture();
}

} // namespace velk::assets
