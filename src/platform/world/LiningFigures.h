#pragma once

#include <QByteArray>
#include <QString>

namespace velk {

/// The OpenType font file `font` with its digits mapped to its lining figures (its feature "lnum"), for a
/// text drawing that applies no optional feature, and named `family`, so that an installed copy of the
/// original is never taken for it. Old-style figures make "1ère" read as "ıère". The file comes back
/// unchanged when it has no such figures or cannot be read.
QByteArray withLiningFigures(const QByteArray& font, const QString& family);

} // namespace velk
