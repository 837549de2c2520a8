/*
 * Paints the larger scenes: a spotlit stage, landscapes and simple portraits, plus the hills that
 * other pictures can borrow through drawRanges. Each picture is built on one Canvas from back to
 * front, so the order of the calls decides what hides what. Helpers that draw shapes directly use
 * the brush their caller has set. Random details come from generators seeded by the scene or by a
 * colour, so equal input gives an equal picture, while an added or removed random draw changes
 * what follows it.
 */
#include "art/Scenery.h"

#include "art/Canvas.h"

#include <QPainterPath>
#include <QRandomGenerator>

namespace velk::assets {
namespace {

QColor mixed(const QColor& a, const QColor& b, float share)
{
    // A share of 0 gives `a` and 1 gives `b`. Alpha is not carried over: the result is opaque.
    return QColor::fromRgbF(std::lerp(a.redF(), b.redF(), share), std::lerp(a.greenF(), b.greenF(), share),
                            std::lerp(a.blueF(), b.blueF(), share));
}

void drawBeam(Canvas& canvas, QPointF lamp, float degrees, const QColor& light)
{
    // Starting the cone opposite the beam puts stop 0.5 on the beam's axis and the seam behind the
    // lamp. A step of 0.0036 turns is about 1.3 degrees, so the light reaches some 10 degrees to
    // either side, fading from 0.2 through 0.11 at step 4 to nothing at step 8.
    QConicalGradient cone(lamp, degrees - 180);
    for (int step = -8; step <= 8; ++step) {
        const float rest = 1 - step * step / 64.f;
        cone.setColorAt(0.5 + step * 0.0036, faded(light, 0.2f * rest * rest));
    }
    canvas.cover(cone);
}

void drawSparks(Canvas& canvas, QRandomGenerator& random, const QRectF& area, int count, double largest,
                const QColor& color)
{
    for (int i = 0; i < count; ++i) {
        const QPointF centre{area.left() + random.bounded(area.width()),
                             area.top() + random.bounded(area.height())};
        // The fourth power keeps most sparks small: with `largest` 13, half stay below a radius of
        // about 2, though some near 14. Larger ones are fainter, as the alpha falls with the
        // radius.
        const float radius = 1.2 + largest * std::pow(random.generateDouble(), 4);
        canvas.disc(centre, radius, glow(centre, radius * 1.8f, faded(color, 0.9f / radius + 0.03f)));
    }
}

/// A jagged line of heights around 0, made by halving its steps again and again.
std::vector<double> ridge(QRandomGenerator& random)
{
    std::vector<double> heights(129);
    for (int i = 0; i <= 128; i += 32)
        heights[i] = random.bounded(1.0) - 0.5;
    // Both neighbours of a midpoint are known from earlier rounds, starting with the five anchors
    // at 0, 32, 64, 96 and 128. The random shift shrinks with the step, from ±0.4 at 16 to ±0.025
    // at 1, so big shapes come first and then roughness.
    for (int step = 16; step > 0; step /= 2) {
        for (int i = step; i < 128; i += 2 * step)
            heights[i] =
                (heights[i - step] + heights[i + step]) / 2 + (random.bounded(1.0) - 0.5) * step / 20;
    }
    return heights;
}

void drawFir(Canvas& canvas, QPointF foot, double height)
{
    for (double tier : {0.0, 0.25, 0.5}) {
        // The lowest tier starts a tenth of the height below the foot, where the hill painted
        // afterwards hides it. The tiers overlap and narrow upwards; the tip ends at 0.95 of the
        // height.
        const QPointF base = foot - QPointF(0, height * (tier - 0.1));
        const QPointF half(height * 0.24 * (1 - tier), 0);
        canvas.drawPolygon(QPolygonF({base - half, base + half, base - QPointF(0, height * 0.55)}));
    }
}

void drawSea(Canvas& canvas, const Landscape& scene, QPointF sun, float horizon)
{
    const QRectF area = canvas.area();
    QRandomGenerator random(scene.seed);
    canvas.fillRect(
        area.adjusted(0, horizon, 0, 0),
        gradient({0, horizon}, area.bottomLeft(), {mixed(scene.sky.last(), scene.land, 0.5f), scene.land}));
    canvas.setBrush(faded(scene.sky.last().lighter(120), 0.5f));
    // The glints grow wider, thicker and further apart towards the viewer: the gap starts at 4
    // pixels and gains 10% a row. They scatter around the sun's x by up to two gaps.
    for (double y = horizon + 3, gap = 4; y < area.bottom(); y += gap, gap *= 1.1)
        canvas.drawEllipse({sun.x() + gap * (random.bounded(4.0) - 2), y}, 20 + gap * random.bounded(7.0),
                           gap / 7);
}

} // namespace

QImage stage(const QColor& shade, const QColor& light)
{
    Canvas canvas({720, 1112});
    canvas.cover(shade);
    drawBeam(canvas, {-20, -120}, -62, light);
    drawBeam(canvas, {740, -120}, -118, light);
    canvas.cover(
        gradient({0, 0}, {0, 1000}, {faded(shade, 0.45f), faded(shade, 0), faded(shade, 0.4f), shade}));
    canvas.cover(glow({360, 620}, 470, faded(light, 0.3f)));

    QRandomGenerator random(light.rgb());
    drawSparks(canvas, random, {60, 300, 600, 520}, 70, 13, light.lighter(150));

    canvas.save();
    // Under this transform circles become flat ellipses on the floor, 380 wide but about 65 high
    // from the centre. Without the restore, the covers below would be squashed too.
    canvas.translate(360, 885);
    canvas.scale(1, 0.17);
    canvas.disc({}, 380, glow({}, 380, faded(light, 0.55f)));
    canvas.disc({}, 170, glow({}, 170, faded(Qt::black, 0.3f)));
    canvas.restore();

    // The sides fade to one colour, which then fills the rest of a wide window.
    canvas.cover(gradient({4, 0}, {110, 0}, {shade, faded(shade, 0)}));
    // Mirrors the left fade, as 716 is 720 - 4 and 610 is 720 - 110; the outer four pixels on
    // either side are solid.
    canvas.cover(gradient({716, 0}, {610, 0}, {shade, faded(shade, 0)}));
    return canvas.opaquePicture();
}

void drawRanges(Canvas& canvas, const Landscape& scene, const QColor& haze, float horizon)
{
    const QRectF area = canvas.area();
    QRandomGenerator random(scene.seed);
    const int ranges = scene.sea ? 2 : 5;
    for (int range = 0; range < ranges; ++range) {
        const float near = range / 4.f;
        // Ranges step down from the horizon towards the viewer: in a picture 1000 high with its
        // horizon at 600, at 600, 675, 750, 825 and 900. By the sea they sit slightly above the
        // horizon, so that the water covers their feet.
        const double level = horizon + (area.height() - horizon) * (scene.sea ? -0.04 : 0.75 * near);
        QPolygonF line;
        // The number of points so far serves as the index, so the 129 heights spread from x = 0 to
        // the full width.
        for (double height : ridge(random))
            line << QPointF(area.width() * line.size() / 128,
                            level - height * scene.relief * area.height() * (1 - near / 2));
        const QColor color = mixed(haze, scene.land, 0.3f + 0.7f * near);
        canvas.setBrush(gradient({0, level}, {0, level + area.height() / 4},
                                 {color, mixed(color, haze, 0.3f * (1 - near))}));
        // Firs come before their hill, which then covers their feet, and before the two corners
        // join the line, so they stand on the ridge alone. They draw from the same generator, so
        // turning them on also reshapes the nearer ranges.
        for (int i = 0; scene.firs && range > 1 && i < line.size(); i += range + random.bounded(3))
            drawFir(canvas, line[i], area.width() * near * (0.08 + random.bounded(0.07)));
        canvas.drawPolygon(line << area.bottomRight() << area.bottomLeft());
    }
}

QImage landscape(QSize size, const Landscape& scene)
{
    Canvas canvas(size);
    const float horizon = size.height() * 0.6f;
    // The last sky colour meets the horizon and also tints the glow, the haze and the sea, so
    // `sky` must not be empty.
    canvas.cover(gradient({0, 0}, {0, horizon}, scene.sky));
    const QPointF sun(size.width() * 0.66, horizon - size.width() * 0.2);
    canvas.cover(glow(sun, size.width() * 0.6f, faded(scene.sky.last().lighter(125), 0.6f)));
    if (scene.stars) {
        QRandomGenerator random(scene.seed);
        drawSparks(canvas, random, {0, 0, canvas.area().width(), horizon * 0.8}, 160, 1.2, Qt::white);
    } else {
        canvas.disc(sun, size.width() * 0.07f, QColor(0xfff6dc));
    }
    drawRanges(canvas, scene, scene.sky.last(), horizon);
    if (scene.sea)
        drawSea(canvas, scene, sun, horizon);
    return canvas.opaquePicture();
}

QImage portrait(const Sitter& sitter)
{
    Canvas canvas({400, 400});
    const auto shape = [&](const QRectF& box, double radius, const QColor& color) {
        canvas.setBrush(color);
        canvas.drawRoundedRect(box, radius, radius);
    };
    canvas.cover(gradient({0, 0}, {400, 400}, {sitter.wall.lighter(115), sitter.wall}));
    shape({116, 66, 168, sitter.longHair ? 260. : 150.}, 84, sitter.hair);
    // The shirt runs past the bottom edge, which cuts off its lower round corners. It covers the
    // hair, and the face then covers the top of the neck.
    shape({66, 296, 268, 220}, 100, sitter.shirt);
    shape({170, 230, 60, 98}, 30, sitter.skin.darker(112));
    shape({132, 100, 136, 170}, 68, sitter.skin);

    QPainterPath fringe({126, 176});
    fringe.cubicTo({112, 56}, {288, 56}, {274, 176});
    fringe.quadTo({250, 160}, {236, 128});
    fringe.quadTo({190, 166}, {126, 176});
    canvas.fillPath(fringe, sitter.hair);

    const QColor line(0x33221c);
    canvas.disc({174, 190}, 6, line);
    canvas.disc({226, 190}, 6, line);
    QPainterPath smile({180, 226});
    smile.quadTo({200, 244}, {220, 226});
    canvas.strokePath(smile, QPen(line, 5, Qt::SolidLine, Qt::RoundCap));
    return canvas.opaquePicture();
}

} // namespace velk::assets
