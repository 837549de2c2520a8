/*
 * Converts trial dates between the text a person types, the UTC text that is stored and the words
 * shown on screen.
 */
#include "wizard/state/TrialDates.h"

#include "frame/core/I18n.h"
#include "platform/device/Clock.h"
#include "platform/service/Service.h"
#include "trophy/state/VelkEvent.h"

namespace velk {

QString storedDate(const QDateTime& moment)
{
    return moment.toUTC().toString("yyyy-MM-dd HH:mm:ss.zzz");
}

std::optional<QString> storedDateFromTyped(const QString& date, const QString& time)
{
    constexpr qsizetype yearStart = 6;
    // "12/06/27" has 8 characters, so "20" goes in at index 6 and gives "12/06/2027"; a two-digit
    // year thus lands in 2000 to 2099.
    const bool shortYear = date.size() == yearStart + 2;
    const QDate day =
        QDate::fromString(shortYear ? QString(date).insert(yearStart, "20") : date, "dd/MM/yyyy");
    // Single digits are accepted, so "9:5" reads as 09:05.
    const QTime clock = time.isEmpty() ? QTime(0, 0) : QTime::fromString(time, "H:m");
    const QDateTime moment(day, clock, service<Clock>().timeZone());
    return day.isValid() && clock.isValid() && moment.isValid() ? std::optional(storedDate(moment))
                                                                : std::nullopt;
}

QString spelledDate(const QString& stored)
{
    const QDateTime date = readServerDate(stored);
    if (!date.isValid())
        return {};
    return spelledDay(date.date()) + " " + translate("at") + " " + date.toString("HH:mm");
}

} // namespace velk
