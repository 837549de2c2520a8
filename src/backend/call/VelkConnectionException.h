#pragma once

#include "platform/async/Failure.h"

namespace velk {

/// A back-end call got no usable answer: none at all or, for the token refresh, an error status.
class VelkConnectionException : public Error {
public:
    /// The `OriginType` of a refused token refresh, which ends the user's session.
    static constexpr const char* SignInClient = "VelkConnectionAPIClient";

    VelkConnectionException();
    explicit VelkConnectionException(const QString& message);
    VelkConnectionException(const QString& message, qint64 status);
    VelkConnectionException(const QString& message, qint64 status, const QString& originType,
                            const QString& originMethodName);

    qint64 Status = 0;  ///< 0 when no answer came.
    QString OriginType; ///< The name of a class, or none.
    QString OriginMethodName;
};

/// A plain error from a call that got no answer: the error handler leaves it to the screen, which can still
/// tell the user that the connection was lost rather than that the back end refused.
class NoAnswer : public Error {
public:
    using Error::Error;
};

} // namespace velk
