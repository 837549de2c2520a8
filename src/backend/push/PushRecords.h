#pragma once

#include "platform/json/Record.h"

namespace velk {

struct RegisterForNotificationRequest {
    QString token;
    QString system;

    /// The back end knows one system, whatever the platform.
    static RegisterForNotificationRequest Create(const QString& token) { return {token, "Android"}; }

    VELK_RECORD(token, system)
};

struct UnregisterForNotificationRequest {
    QString registration_id;

    VELK_RECORD(registration_id)
};

struct NotificationRegistrationResponse {
    QString registration_id;

    VELK_RECORD(registration_id)
};

} // namespace velk
