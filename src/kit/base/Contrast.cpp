/*
 * Reckons luminance and contrast from the red, green and blue of colours, and mixes two colours by
 * an opacity. Alpha is ignored throughout.
 */
#include "kit/base/Contrast.h"

#include <cmath>

namespace velk {

double relativeLuminance(QColor colour)
{
    // Undoes the sRGB curve, since the weighted sum below only holds for linear light.
    const auto linear = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrastRatio(QColor one, QColor other)
{
    const double first = relativeLuminance(one);
    const double second = relativeLuminance(other);
    // The order of the arguments does not matter: black and white give 1.05 / 0.05 = 21 either
    // way.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor blended(QColor over, QColor under, double opacity)
{
    const auto mix = [opacity](double top, double bottom) { return opacity * top + (1 - opacity) * bottom; };
    return QColor::fromRgbF(float(mix(over.redF(), under.redF())), float(mix(over.greenF(), under.greenF())),
                            float(mix(over.blueF(), under.blueF())));
}

} // namespace velk
