#pragma once

#include <QString>

/// Conversions of texts that screens and the user's state share.
namespace velk::VelkExtensions {

bool IsNullOrEmpty(const QString& text);
/// Whether `text` is the all-zero identifier that the back end sends where no record is meant.
bool IsDefaultGuid(const QString& text);
QString Truncate(const QString& value, int maxLength);

/// The stored form of a telephone number: prefix, one blank, digits.
QString AsPhoneNumberWithPrefix(const QString& phoneNumber, const QString& prefix);
/// The prefix of a number in the stored form; null for any other.
QString GetPrefix(const QString& phoneNumber);

} // namespace velk::VelkExtensions
