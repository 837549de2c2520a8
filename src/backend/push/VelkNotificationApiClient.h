#pragma once

#include "backend/call/Refusal.h"
#include "backend/call/VelkBaseApiClient.h"
#include "backend/push/PushRecords.h"

namespace velk {

/// Tells the back end which device to notify.
class VelkNotificationApiClient : public VelkBaseApiClient<VelkNotificationApiClient> {
public:
    Promise<VelkServerResponseGeneric<NotificationRegistrationResponse>> Register(const QString& deviceToken);
    Promise<VelkEmptyResponse> Unregister(const QString& registrationId);
};

} // namespace velk
