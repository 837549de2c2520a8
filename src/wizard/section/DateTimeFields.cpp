/*
 * Converts between a stored date and the two fields in which the user edits it.
 */
#include "wizard/section/DateTimeFields.h"

#include "frame/core/VelkUIHelp.h"
#include "platform/device/Log.h"
#include "wizard/state/TrialDates.h"

namespace velk {

void DateTimeFields::show(const QString& stored)
{
    QString date = VelkUIHelp::GetDate(stored);
    if (date.isEmpty())
        return;
    m_date.setText(date.remove('/'));
    m_time.setText(VelkUIHelp::GetTime(stored).remove(':'));
    // Taken after both fields are set, so that edited() compares later typing with what was just
    // shown. Until then a stored date would count as a change by the user.
    m_filled = typed();
}

std::optional<QString> DateTimeFields::read() const
{
    return storedDateFromTyped(m_date.shownText(), m_time.shownText());
}

void DateTimeFields::writeTo(QString& stored) const
{
    if (!edited())
        return;
    if (const auto converted = read())
        stored = *converted;
    else
        log::warning("Date parsing problem.");
}

} // namespace velk
