#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <optional>

namespace velk {

/// The date, time and time zone: the device's, until they are set.
class Clock {
public:
    QDateTime nowUtc() const;
    QDateTime nowLocal() const;
    QTimeZone timeZone() const;

    /// Stops the clock at `moment`.
    void setNow(const QDateTime& moment);
    void setTimeZone(const QTimeZone& zone);

private:
    std::optional<QDateTime> m_now;
    std::optional<QTimeZone> m_zone;
};

} // namespace velk
