#pragma once

#include "kit/base/Contrast.h"

#include <QFont>
#include <QImage>
#include <QQuickItem>

#include <functional>
#include <vector>

namespace velk::test {

/// How well one text of a scene stands out from what lies right behind it.
struct TextContrast {
    QString text;
    /// Between the text's colour, at the opacity it is drawn with, and what lies behind each pixel that its
    /// glyphs cover; behind nearly all of them it does better.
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

inline void collectTexts(QQuickItem* item, double opacity, std::vector<ShownText>& texts)
{
    opacity *= item->opacity();
    // A control that is switched off may fade, as nothing can be done with it.
    if (!item->isVisible() || !item->isEnabled() || opacity < 0.05)
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty())
        texts.push_back({item, opacity});
    for (QQuickItem* child : item->childItems())
        collectTexts(child, opacity, texts);
}

/// Each text that `scene` shows, against what lies right behind it. The window is grabbed with the texts,
/// and with clear glyphs before and after, so that only the pixels that stood still count.
inline std::vector<TextContrast> textContrasts(QQuickItem* scene, const std::function<QImage()>& grab)
{
    std::vector<ShownText> texts;
    collectTexts(scene, 1, texts);
    // Clear glyphs leave whatever the text holds, such as a shade of its own.
    std::vector<QColor> colours;
    std::ranges::transform(texts, std::back_inserter(colours), [](const ShownText& text) {
        return text.item->property("color").value<QColor>();
    });
    const auto show = [&](bool shown) {
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i].item->setProperty("color", shown ? colours[i] : QColor(Qt::transparent));
    };
    show(false);
    const QImage before = grab();
    show(true);
    const QImage with = grab();
    show(false);
    const QImage after = grab();
    show(true);

    const auto apart = [](QRgb one, QRgb other) {
        return std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                         std::abs(qBlue(one) - qBlue(other))});
    };
    std::vector<TextContrast> contrasts;
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto& [item, opacity] = texts[i];
        const QRect area = item->mapRectToScene(item->boundingRect()).toAlignedRect() & with.rect();
        std::vector<QPoint> still;
        int most = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (apart(before.pixel(x, y), after.pixel(x, y)) <= 2) {
                    still.emplace_back(x, y);
                    most = std::max(most, apart(with.pixel(x, y), before.pixel(x, y)));
                }
            }
        }
        // Where the glyphs cover at least half a pixel; none at all when they hardly show.
        std::vector<QPoint> covered;
        std::ranges::copy_if(still, std::back_inserter(covered), [&](QPoint at) {
            return most > 8 && apart(with.pixel(at), before.pixel(at)) >= most / 2;
        });

        const QColor colour = colours[i];
        std::vector<double> ratios;
        for (const QPoint at : covered) {
            const QColor behind = before.pixelColor(at);
            ratios.push_back(contrastRatio(blended(colour, behind, opacity * colour.alphaF()), behind));
        }
        std::ranges::sort(ratios);
        contrasts.push_back({item->property("text").toString(),
                             ratios.empty() ? 1 : ratios[ratios.size() / 20],
                             neededContrast(item->property("font").value<QFont>())});
    }
    return contrasts;
}

} // namespace velk::test
