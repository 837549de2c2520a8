/*
 * Answers the time and the zone from the values set, falling back to the system's for each one not
 * set.
 */
#include "platform/device/Clock.h"

namespace velk {

QDateTime Clock::nowUtc() const
{
    return m_now ? *m_now : QDateTime::currentDateTimeUtc();
}

QDateTime Clock::nowLocal() const
{
    return nowUtc().toTimeZone(timeZone());
}

QTimeZone Clock::timeZone() const
{
    return m_zone ? *m_zone : QTimeZone::systemTimeZone();
}

void Clock::setNow(const QDateTime& moment)
{
    // Kept in UTC, as nowUtc returns it unchanged.
    m_now = moment.toUTC();
}

void Clock::setTimeZone(const QTimeZone& zone)
{
    m_zone = zone;
}

} // namespace velk
