#pragma once

#include "platform/scene/Handles.h"

namespace velk {

/// The two fields of a DateTimeRow. They show a stored date as it is written; what the user types is local.
class DateTimeFields {
public:
    /// The fields are named `prefix` + "Date" and `prefix` + "Time".
    DateTimeFields(Screen* screen, const QString& prefix)
        : m_date(screen, prefix + "Date"), m_time(screen, prefix + "Time")
    {
    }

    /// An empty or unreadable date leaves the fields as they are.
    void show(const QString& stored);
    /// Rewrites `stored` only when the user changed the pair into something that reads.
    void writeTo(QString& stored) const;
    bool edited() const { return typed() != m_filled; }
    /// The stored form of what the fields hold, taken as local; none when it does not read.
    std::optional<QString> read() const;
    bool hasDate() const { return !m_date.text().isEmpty(); }

private:
    QString typed() const { return m_date.text() + ' ' + m_time.text(); }

    ui::Field m_date;
    ui::Field m_time;
    QString m_filled = " ";
};

} // namespace velk
