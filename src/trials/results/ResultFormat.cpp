/*
 * Converts a trial result between its bare value, its stored text and the text shown with place,
 * prefix and suffix. The pattern of the trial type settles the kind, and both reading a shown text
 * back and showing a typed value normalise the number to that pattern. Where the rank itself is
 * the result, reading back takes a shorter path and returns just the leading digits. A value that
 * does not parse comes back empty when read, but stays as typed when shown.
 */
#include "trials/results/ResultFormat.h"

#include "frame/core/I18n.h"
#include "platform/device/Log.h"
#include "trophy/state/TrialHelper.h"

#include <QRegularExpression>

namespace velk {
namespace {

// Caps the digit count read from the pattern, so "F500" prints 99 decimals.
constexpr int mostDigits = 99;

} // namespace

ResultFormat::Kind ResultFormat::kind() const
{
    if (pattern().startsWith('F'))
        return Kind::Decimal;
    if (pattern().startsWith('D'))
        return Kind::Whole;
    // A fragment of the full time pattern is enough, such as "mm:ss". The empty pattern is ruled
    // out first, because every string contains the empty one.
    return !pattern().isEmpty() && QString("dd:hh:mm:ss.fffff").contains(pattern()) ? Kind::Time
                                                                                    : Kind::Unknown;
}

QString ResultFormat::getFormatResult(bool withPrefixAndSuffix) const
{
    // The blank stands even without a suffix.
    const QString core = placeholderCore();
    return withPrefixAndSuffix ? m_type.prefix + core + " " + m_type.suffix : core;
}

/// From the format alone, whatever the mode.
QString ResultFormat::placeholderCore() const
{
    if (kind() == Kind::Unknown) {
        log::error(pattern().isEmpty() ? "Pb de format 4" : "Pb de format 3");
        return "";
    }
    const TrialTypeItem shape{.format = pattern()};
    return TrialHelper::ToDisplayableFormat(&shape, false);
}

/// A stored text may hold the prefix or the suffix already.
QString ResultFormat::withAffixes(const QString& value) const
{
    const bool needsSuffix = !m_type.suffix.isEmpty() && !value.endsWith(m_type.suffix);
    return (value.startsWith(m_type.prefix) ? "" : m_type.prefix) + value +
           (needsSuffix ? " " + m_type.suffix : "");
}

QString ResultFormat::getTextPlace(int rank, const QString& original_score) const
{
    if (m_type.result_assignment_mode == "None")
        return "";
    const QString score = original_score.isEmpty() ? "" : withAffixes(original_score);
    if (rank <= 0)
        return score;
    const QString place = ordinal(rank);
    return ranksByPlace() || score.isEmpty() ? place : place + " / " + score;
}

std::optional<QString> ResultFormat::printed(const QString& value) const
{
    bool read = false;
    const int digits = std::clamp(pattern().mid(1).toInt(), 0, mostDigits);
    const QString number = QString(value).remove(',');
    if (kind() == Kind::Decimal) {
        const double decimal = number.toDouble(&read);
        // A bare "F" means two decimals, while "F0" means none.
        const int decimals = pattern() == "F" ? 2 : digits;
        return read && std::isfinite(decimal) ? std::optional(QString::number(decimal, 'f', decimals))
                                              : std::nullopt;
    }
    if (kind() == Kind::Whole) {
        // Held in 64 bits because the absolute value of the lowest int does not fit an int. The
        // sign is put back after the padding, so -7 under "D3" gives "-007".
        const qint64 whole = number.toInt(&read);
        const QString padded = QString::number(std::abs(whole)).rightJustified(digits, '0');
        return read ? std::optional<QString>((whole < 0 ? "-" : "") + padded) : std::nullopt;
    }
    return value;
}

namespace {

/// The place that a shown result may begin with, as the current language writes it.
const QRegularExpression& leadingPlace()
{
    static int revision = -1;
    static QRegularExpression place;
    // The suffixes depend on the language, so the pattern is rebuilt when the language revision
    // moves and reused otherwise.
    if (const int current = I18n::Instance().revision(); current != revision) {
        revision = current;
        QStringList suffixes = ordinalSuffixes();
        for (QString& suffix : suffixes)
            suffix = QRegularExpression::escape(suffix);
        place.setPattern(QString("^\\d+(?:%1)( / |$)").arg(suffixes.join('|')));
    }
    return place;
}

} // namespace

QString ResultFormat::extractValuefromResult(const QString& instr) const
{
    static const QRegularExpression leadingDigits("^\\d*");
    // In French, with suffix "km" and pattern "F2", "3ème / 12.50 km" loses its place, then "km",
    // then the spaces, and gives "12.50". Where ranks are the result the place has to stay, since
    // it is the value: "3ème" gives "3".
    QString value = ranksByPlace() ? instr : QString(instr).remove(leadingPlace());
    if (value.startsWith(m_type.prefix))
        value.remove(0, m_type.prefix.size());
    if (ranksByPlace())
        return leadingDigits.match(value).captured();
    if (value.endsWith(m_type.suffix))
        value.chop(m_type.suffix.size());
    value = value.trimmed();
    if (value.isEmpty())
        return "";
    const auto number = printed(value);
    if (!number)
        log::warning("VelkUITrialUserList extractValuefromResult / error instr==" + instr);
    return number.value_or("");
}

QString ResultFormat::shownValue(const QString& value) const
{
    if (value.isEmpty() || kind() == Kind::Unknown)
        return value;
    const auto number = printed(value);
    if (!number) {
        log::warning("VelkUITrialUserList formatSaisieResultat / error input==" + value);
        return value;
    }
    const QString shown = m_type.prefix + *number + (m_type.suffix.isEmpty() ? "" : " " + m_type.suffix);
    if (kind() == Kind::Whole && ranksByPlace()) {
        // A padded "001" takes the form of a number ending in 1, not the one of the first place.
        const int place = shown.toInt();
        return shown + ordinalSuffix(shown == "1" || place != 1 ? place : 101);
    }
    return shown;
}

std::optional<QString> ResultFormat::completedTime(const QString& typed) const
{
    static const QRegularExpression letter("[a-z]");
    // Tests the tens digit after a colon. Under "mm:ss", "12:3" fills up to "12:30" and passes,
    // while "12:7" becomes "12:70" and is refused. The first unit has no colon before it and is
    // not limited.
    static const QRegularExpression overflow(":[^0-5]");
    const QString time = typed.isEmpty() ? typed : typed + pattern().mid(typed.size()).replace(letter, "0");
    return time.contains(overflow) ? std::nullopt : std::optional(time);
}

} // namespace velk
