#pragma once

#include <QColor>

#include <optional>

namespace velk {

/// Reads RGB, RGBA, RRGGBB or RRGGBBAA, without a "#". QColor itself would take the opacity first.
std::optional<QColor> parseHexColour(const QString& digits);

} // namespace velk
