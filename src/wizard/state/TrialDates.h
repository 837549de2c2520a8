#pragma once

#include <QDateTime>

#include <optional>

namespace velk {

/// The form in which dates travel: "yyyy-MM-dd HH:mm:ss.fff", in UTC.
QString storedDate(const QDateTime& moment);

/// The stored form of a date ("dd/MM/yyyy" or "dd/MM/yy") and a time ("HH:mm", midnight when empty) typed in
/// the device's zone. None when they do not read.
std::optional<QString> storedDateFromTyped(const QString& date, const QString& time);

/// A stored date in the words of the current language: "12 June 2027 at 09:30". Empty when it does not read.
QString spelledDate(const QString& stored);

} // namespace velk
