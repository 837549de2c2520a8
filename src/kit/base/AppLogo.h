#pragma once

#include <QImage>

namespace velk {

/// The app's logo, `longestSide` pixels on its longer side, drawn by the SVG picture plugin alone.
QImage appLogo(int longestSide);

} // namespace velk
