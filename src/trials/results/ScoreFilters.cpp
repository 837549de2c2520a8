/*
 * Picks the input filter for a result format: a digit pattern for times, a check of the whole text
 * for numbers.
 */
#include "trials/results/ScoreFilters.h"

#include <QRegularExpression>

namespace velk {

VelkUITrialTimeFilter::VelkUITrialTimeFilter(const QString& formatFilter)
{
    // Each character but ':' and '.' becomes '#': "hh:mm" gives "##:##".
    setProperty("pattern", QString(formatFilter).replace(QRegularExpression("[^:.]"), "#"));
}

QString NumberFilter::rawAfterEdit(const QString& raw, const QString& typed) const
{
    static const QRegularExpression whole(R"(^-?\d*$)");
    static const QRegularExpression decimal(R"(^-?\d*\.?\d*$)");
    const QString text = QString(typed).replace(',', '.');
    // A lone "-" passes, so typing can start; "1.2.3" is refused and raw stays.
    return text.contains(m_decimal ? decimal : whole) ? text : raw;
}

std::unique_ptr<InputFilter> filterFor(const ResultFormat& format)
{
    using enum ResultFormat::Kind;
    if (format.kind() == Time)
        return std::make_unique<VelkUITrialTimeFilter>(format.pattern());
    return format.kind() == Unknown ? nullptr : std::make_unique<NumberFilter>(format.kind() == Decimal);
}

} // namespace velk
