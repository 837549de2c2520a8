#pragma once

#include <QString>

namespace velk {

/// The serif's family once registered, which `Theme.serif` names too.
inline constexpr QLatin1StringView serifFamily("Velkcup Serif");

/// Registers the embedded typefaces, the serif with lining figures in place of its old-style ones, and makes
/// Inter the default one. Only before the first text is shown: a typeface registered later empties the main
/// thread's font cache, and a face then released by the render thread stays in that cache as a dangling
/// entry.
void installFonts();

} // namespace velk
