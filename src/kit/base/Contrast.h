#pragma once

#include <QColor>

namespace velk {

/// How light a colour on the screen looks, from 0 to 1, as accessibility guidelines reckon it.
double relativeLuminance(QColor colour);
/// How far two colours stand apart, from 1 to 21: text needs 4.5, large text 3.
double contrastRatio(QColor one, QColor other);
/// `over` laid with `opacity` on `under`, blended channel by channel as the screen blends them.
QColor blended(QColor over, QColor under, double opacity);

} // namespace velk
