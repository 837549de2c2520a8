/*
 * Builds the messages of a failed connection, each fuller constructor passing its text on to a
 * simpler one.
 */
#include "backend/call/VelkConnectionException.h"

namespace velk {

VelkConnectionException::VelkConnectionException() : Error("VelkConnectionException | connection error.") {}

VelkConnectionException::VelkConnectionException(const QString& message) : Error(message) {}

VelkConnectionException::VelkConnectionException(const QString& message, qint64 status)
    : Error(message + " ; server response status is : " + QString::number(status)), Status(status)
{
}

// The message "timeout" with status 0 ends in "Error message : timeout ; server response status is
// : 0".
VelkConnectionException::VelkConnectionException(const QString& message, qint64 status,
                                                 const QString& originType, const QString& originMethodName)
    : VelkConnectionException(QString("Error occured in class %1, method named : %2. Error message : %3")
                                  .arg(originType, originMethodName, message),
                              status)
{
    // A delegating constructor cannot initialise members, so they are assigned here.
    OriginType = originType;
    OriginMethodName = originMethodName;
}

} // namespace velk
