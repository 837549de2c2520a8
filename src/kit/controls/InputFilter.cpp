/*
 * Reduces typed text to its digits, and lays the digits out in a pattern.
 */
#include "kit/controls/InputFilter.h"

namespace velk {

QString DigitPattern::rawAfterEdit(const QString& raw, const QString& typed) const
{
    QString digits = typed;
    digits.removeIf([](QChar c) { return c < '0' || c > '9'; });
    // An edit with too many digits is refused whole, not cut short.
    return digits.size() <= m_pattern.count('#') ? digits : raw;
}

QString DigitPattern::shown(const QString& raw) const
{
    QString shown;
    qsizetype next = 0;
    for (const QChar place : m_pattern) {
        // Separators wait for the next digit: with "##/##", 01 shows as 01 and 010 as 01/0.
        if (next == raw.size())
            break;
        shown += place == '#' ? raw[next++] : place;
    }
    return shown;
}

} // namespace velk
