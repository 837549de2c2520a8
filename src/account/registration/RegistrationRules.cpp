/*
 * Text helpers for the registration form: one reads a birth date, the other sets the capitals of a
 * name.
 */
#include "account/registration/RegistrationRules.h"

#include <QRegularExpression>

namespace velk {

QDate parseBirthDate(const QString& shown, int thisYear)
{
    if (shown.size() != 8)
        return QDate::fromString(shown, "dd/MM/yyyy");
    // With `thisYear` 2024, "30" gives 2024 - 1994 % 100 = 1930, and "24" gives 2024 - 2000 % 100
    // = 2024.
    const int year = thisYear - (thisYear - shown.right(2).toInt()) % 100;
    return QDate::fromString(shown.left(6) + QString::number(year), "dd/MM/yyyy");
}

QString titleCase(const QString& text)
{
    // Hyphens and apostrophes end a word, so "jean-paul" becomes "Jean-Paul".
    static const QRegularExpression words(R"(\p{L}[\p{L}\p{M}]*)");
    QString result;
    for (const auto& match : words.globalMatch(text)) {
        const QString word = match.captured();
        // The size of `result` serves as the position in `text`, so both must stay equally long.
        result += text.mid(result.size(), match.capturedStart() - result.size());
        // Letter by letter, which keeps the length.
        for (const bool capitals = word == word.toUpper(); const QChar letter : word)
            result +=
                capitals || result.size() == match.capturedStart() ? letter.toUpper() : letter.toLower();
    }
    return result + text.mid(result.size());
}

} // namespace velk
