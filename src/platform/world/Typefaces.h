#pragma once

#include <QString>

namespace velk {

/// The serif's family once registered, which `Theme.serif` names too.
inline constexpr QLatin1StringView serifFamily("Velkcup Serif");

/// Registers the embedded typefaces, serif aside, and makes Inter the default one.
void installFonts();

/// Registers the serif, which only diplomas and some engravings use, the first time one needs it, with lining
/// figures in place of its old-style ones.
void installSerif();

} // namespace velk
