/*
 * Registers a device token with the back end, or withdraws a registration, using the signed-in
 * user's token.
 */
#include "backend/push/VelkNotificationApiClient.h"

#include "frame/core/VelkParameters.h"

namespace velk {

using enum HttpMethod;

Promise<VelkServerResponseGeneric<NotificationRegistrationResponse>>
VelkNotificationApiClient::Register(const QString& deviceToken)
{
    return Call<NotificationRegistrationResponse>("notifications/register", POST,
                                                  RegisterForNotificationRequest::Create(deviceToken),
                                                  currentToken(), "Register");
}

// Expects the registration_id from the reply to Register(), not the device token;
// VelkPushNotification keeps it in the preferences for this call.
Promise<VelkEmptyResponse> VelkNotificationApiClient::Unregister(const QString& registrationId)
{
    return Call(VelkParameters::PushUnregisterPath, POST, UnregisterForNotificationRequest{registrationId},
                currentToken(), "Unregister");
}

} // namespace velk
