#pragma once

#include <QDate>

namespace velk {

/// Reads "dd/MM/yyyy", or "dd/MM/yy" in the latest such year up to `thisYear`. Anything else is invalid.
QDate parseBirthDate(const QString& shown, int thisYear);

/// Capitalises each word and lowers the rest of it; a word in capitals stays so.
QString titleCase(const QString& text);

} // namespace velk
