#pragma once

#include "backend/call/VelkServerResponse.h"
#include "platform/async/Promise.h"

namespace velk {

/// The back end understood an operation and declined it: status 200 with `is_success` false.
class Refusal : public Error {
public:
    Refusal(const QString& code, const QString& reason)
        : Error(code + " / " + reason), error_code(code), error_message(reason)
    {
    }

    QString error_code;
    QString error_message;
};

/// The same operation, but rejected with a Refusal when its reply is one, or fails the optional test
/// `usable`. It is settled at once when `operation` already is.
template <class Reply>
Promise<Reply> accepted(const Promise<Reply>& operation,
                        std::type_identity_t<bool (*)(const Reply&)> usable = nullptr)
{
    Promise<Reply> result;
    operation.then(
        nullptr,
        [result, usable](const Reply& reply) {
            if (reply.is_success && (!usable || usable(reply)))
                result.resolve(reply);
            else
                result.reject(Refusal(reply.error_code, reply.error_message));
        },
        [result](const Failure& failure) { result.reject(failure); });
    return result;
}

/// The back end's code and message in a Refusal or in the body of a failed answer; empty for other failures.
VelkErrorMessage errorMessageOf(const Failure& failure);

} // namespace velk
