#pragma once

#include <QByteArray>

namespace velk {

/// The OpenType font file `font` with its digits mapped to its lining figures (its feature "lnum"), for a
/// text drawing that applies no optional feature. Old-style figures make "1ère" read as "ıère". The file
/// comes back unchanged when it has no such figures or cannot be read.
QByteArray withLiningFigures(const QByteArray& font);

} // namespace velk
