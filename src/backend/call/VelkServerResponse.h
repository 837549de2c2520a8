#pragma once

#include "platform/json/Record.h"

namespace velk {

/// The envelope of the back end's replies. With status 200 and `is_success` false, it is a refusal.
struct VelkServerResponse {
    bool is_success = false;
    QString error_code;
    QString error_message;

    VELK_RECORD(is_success, error_code, error_message)
};

template <class T = json::Unread>
struct VelkServerResponseGeneric : VelkServerResponse {
    T data{};
    bool hasData = false; ///< `data` came, and not as null.

    template <class Visitor>
    void visitFields(Visitor& visitor)
    {
        VelkServerResponse::visitFields(visitor);
        visitor.trackedField("data", data, hasData);
    }
};

/// A record that comes without envelope. Only a refusal, which comes in one, sets the three added members.
template <class T>
struct BareReply : T {
    bool is_success = true;
    QString error_code;
    QString error_message;

    VELK_DERIVED_RECORD(T, is_success, error_code, error_message)
};

using VelkErrorMessage = VelkServerResponse;
using VelkEmptyResponse = VelkServerResponseGeneric<>;
using VelkBoolResponse = VelkServerResponseGeneric<bool>;

} // namespace velk
