#pragma once

#include "kit/base/Contrast.h"

#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>
#include <vector>

namespace velk::test {

/// How well one text of a scene stands out from what lies right behind it.
struct TextContrast {
    QString text;
    /// Between the text's colour, at the opacity it is drawn with, and each pixel right around its glyphs;
    /// against nearly all of them it does better.
    double measured = 1;
    /// 3 for large text and for icons, 4.5 for the rest.
    double needed = 4.5;
};

inline double neededContrast(const QFont& font)
{
    const bool large =
        font.pixelSize() >= 24 || (font.pixelSize() >= 18.66 && font.weight() >= QFont::DemiBold);
    return large || font.family() == "Material Icons" ? 3 : 4.5;
}

struct ShownText {
    QQuickItem* item;
    /// With the opacity of all that holds it.
    double opacity;
};

/// `sight` is what the clipping items above leave in sight, in the window; a text scrolled out of it is not
/// shown.
inline void collectTexts(QQuickItem* item, double opacity, QRectF sight, std::vector<ShownText>& texts)
{
    opacity *= item->opacity();
    // A control that is switched off may fade, as nothing can be done with it.
    if (!item->isVisible() || !item->isEnabled() || opacity < 0.05)
        return;
    const QRectF place = item->mapRectToScene(item->boundingRect());
    if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty() &&
        place.intersects(sight))
        texts.push_back({item, opacity});
    if (item->clip())
        sight &= place;
    for (QQuickItem* child : item->childItems())
        collectTexts(child, opacity, sight, texts);
}

/// Each text that `scene` shows, against what a reader sees right around its glyphs: what is behind them,
/// with whatever lies under them to set them off, such as a shade or a halo drawn from their shapes. The
/// window is grabbed with the texts, with their glyphs in the opposite extreme (which leaves any such halo
/// as it is) and with the texts again, so that only the pixels that stood still count.
inline std::vector<TextContrast> textContrasts(QQuickItem* scene, const std::function<QImage()>& grab)
{
    std::vector<ShownText> texts;
    collectTexts(scene, 1, scene->window()->contentItem()->boundingRect(), texts);
    std::vector<QColor> colours;
    std::ranges::transform(texts, std::back_inserter(colours), [](const ShownText& text) {
        return text.item->property("color").value<QColor>();
    });
    const auto show = [&](bool inked) {
        for (size_t i = 0; i < texts.size(); ++i) {
            QColor probe = relativeLuminance(colours[i]) > 0.18 ? Qt::black : Qt::white;
            probe.setAlphaF(colours[i].alphaF());
            texts[i].item->setProperty("color", inked ? colours[i] : probe);
        }
    };
    const QImage with = grab();
    show(false);
    const QImage probed = grab();
    show(true);
    const QImage again = grab();

    const auto apart = [](QRgb one, QRgb other) {
        return std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                         std::abs(qBlue(one) - qBlue(other))});
    };
    // The glyphs' immediate surround: pixels that they leave as they are, this close to one they cover.
    constexpr int near = 2;
    std::vector<TextContrast> contrasts;
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto& [item, opacity] = texts[i];
        const QRect area =
            item->mapRectToScene(item->boundingRect()).toAlignedRect().adjusted(-near, -near, near, near) &
            with.rect();
        const auto still = [&](QPoint at) { return apart(with.pixel(at), again.pixel(at)) <= 2; };
        const auto change = [&](QPoint at) { return apart(with.pixel(at), probed.pixel(at)); };
        int most = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (still({x, y}))
                    most = std::max(most, change({x, y}));
            }
        }
        // Where the glyphs cover at least half a pixel; none at all when they hardly show.
        const auto covered = [&](QPoint at) { return most > 8 && still(at) && change(at) >= most / 2; };
        const auto nearGlyph = [&](QPoint at) {
            for (int dy = -near; dy <= near; ++dy) {
                for (int dx = -near; dx <= near; ++dx) {
                    if (area.contains(at + QPoint(dx, dy)) && covered(at + QPoint(dx, dy)))
                        return true;
                }
            }
            return false;
        };

        const QColor colour = colours[i];
        std::vector<double> ratios;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QPoint at(x, y);
                if (!still(at) || change(at) > 2 || !nearGlyph(at))
                    continue;
                const QColor around = with.pixelColor(at);
                ratios.push_back(contrastRatio(blended(colour, around, opacity * colour.alphaF()), around));
            }
        }
        std::ranges::sort(ratios);
        contrasts.push_back({item->property("text").toString(),
                             ratios.empty() ? 1 : ratios[ratios.size() / 20],
                             neededContrast(item->property("font").value<QFont>())});
    }
    return contrasts;
}

} // namespace velk::test
