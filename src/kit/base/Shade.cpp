/*
 * Derives a plate colour from the ink, the wanted ratio and the style table, then paints it as a
 * solid middle with fading sides and corners. The colour is not stored but reckoned at each read
 * and each paint. A change of a property or of the table therefore only has to emit `changed`,
 * which repaints the item and makes bindings read the colour again.
 */
#include "kit/base/Shade.h"

#include "frame/core/VelkStyleManager.h"
#include "kit/base/Contrast.h"

#include <QPainter>

namespace velk {
namespace {

/// Eases the opacity out, so that no edge shows where the plate ends.
template <typename Gradient>
Gradient fading(Gradient gradient, QColor colour)
{
    // Pairs of a place along the gradient and a share of the plate's own opacity: a plate of
    // opacity 0.5 has 0.4 left at 0.3 of the way.
    constexpr std::pair<double, double> stops[] = {{0, 1}, {0.3, 0.8}, {0.6, 0.35}, {1, 0}};
    for (const auto& [at, share] : stops) {
        QColor stop = colour;
        stop.setAlphaF(float(colour.alphaF() * share));
        gradient.setColorAt(at, stop);
    }
    return gradient;
}

} // namespace

Shade::Shade(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(this, &Shade::changed, this, [this] { update(); });
    connect(&VelkStyleManager::Instance(), &VelkStyleManager::styled, this, &Shade::changed);
}

QColor Shade::colour() const
{
    const auto ground = [](const char* role) {
        return VelkStyleManager::Instance().colour(role).value_or(Qt::gray);
    };
    const QColor stage = ground("StageGround");
    const QColor paper = ground("PaperGround");
    const bool dark = contrastRatio(m_ink, stage) >= contrastRatio(m_ink, paper);
    QColor plate = dark ? stage : paper;
    // The backdrop that harms most: white shining through a dark plate under light ink, black
    // through a light plate under dark ink.
    const QColor worst = dark ? Qt::white : Qt::black;
    double opacity = 0;
    // Climbs in steps of 0.01 to the first opacity that reaches the ratio. White ink on a black
    // plate with a ratio of 4.5 stops at about 0.54. A ratio that even the opaque plate misses
    // ends at 1, which also bounds the loop.
    while (opacity < 1 && contrastRatio(m_ink, blended(plate, worst, opacity)) < m_ratio)
        opacity = std::min(opacity + 0.01, 1.0);
    plate.setAlphaF(float(opacity));
    return plate;
}

void Shade::paint(QPainter* painter)
{
    const QColor plate = colour();
    // At most half of each side, so that opposite fades do not overlap: an item 40 high fades over
    // 20 at most.
    const qreal feather = std::min({m_feather, width() / 2, height() / 2});
    const QRectF whole = boundingRect().adjusted(feather, feather, -feather, -feather);
    painter->setPen(Qt::NoPen);
    painter->fillRect(whole, plate);
    if (feather <= 0)
        return;

    const QRectF sides[] = {{whole.left(), 0, whole.width(), feather},
                            {whole.left(), whole.bottom(), whole.width(), feather},
                            {0, whole.top(), feather, whole.height()},
                            {whole.right(), whole.top(), feather, whole.height()}};
    // In the same order as `sides`, since the loop pairs them by index. Each line starts at the
    // solid plate and ends at the item's edge, so the fade runs outwards.
    const QLineF outwards[] = {{whole.topLeft(), whole.topLeft() - QPointF(0, feather)},
                               {whole.bottomLeft(), whole.bottomLeft() + QPointF(0, feather)},
                               {whole.topLeft(), whole.topLeft() - QPointF(feather, 0)},
                               {whole.topRight(), whole.topRight() + QPointF(feather, 0)}};
    for (int side = 0; side < 4; ++side)
        painter->fillRect(sides[side],
                          fading(QLinearGradient(outwards[side].p1(), outwards[side].p2()), plate));
    for (const QPointF corner :
         {whole.topLeft(), whole.topRight(), whole.bottomLeft(), whole.bottomRight()}) {
        const QRectF square(corner.x() < whole.center().x() ? 0 : whole.right(),
                            corner.y() < whole.center().y() ? 0 : whole.bottom(), feather, feather);
        // The same stops over the same length as along the sides, so that the fades match where
        // they meet.
        painter->fillRect(square, fading(QRadialGradient(corner, feather), plate));
    }
}

} // namespace velk
