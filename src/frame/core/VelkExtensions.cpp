#include "frame/core/VelkExtensions.h"

namespace velk::VelkExtensions {

bool IsNullOrEmpty(const QString& text)
{
    return text.isEmpty();
}

bool IsDefaultGuid(const QString& text)
{
    return text == "00000000-0000-0000-0000-000000000000";
}

QString Truncate(const QString& value, int maxLength)
{
    return value.left(maxLength);
}

QString AsPhoneNumberWithPrefix(const QString& phoneNumber, const QString& prefix)
{
    return prefix + ' ' + QString(phoneNumber).remove(' ');
}

QString GetPrefix(const QString& phoneNumber)
{
    return phoneNumber.count(' ') == 1 ? phoneNumber.first(phoneNumber.indexOf(' ')) : QString();
}

} // namespace velk::VelkExtensions
