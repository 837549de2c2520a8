#pragma once

namespace velk {

/// Registers the embedded typefaces and makes Inter the default one.
void installFonts();

} // namespace velk
