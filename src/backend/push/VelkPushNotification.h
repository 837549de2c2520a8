#pragma once

#include "platform/device/PushService.h"

namespace velk {

/// Passes the push service's device token to the back end, and takes it back on sign-out.
class VelkPushNotification : public QObject {
public:
    static constexpr const char* NOTIFICATION_REGISTRATION_KEY = "Notification_RegistrationId";

    /// Does nothing once the back end has accepted this device.
    static void Register();
    /// To be called before the user state is cleared, while the access token is still at hand.
    static void Unregister();

    /// For the service registry: the first use subscribes to the push service.
    VelkPushNotification();

private:
    void OnTokenReceived(const QString& deviceToken, const QString& error);
    static void DidReceiveLocalNotificationEvent(const PushNotification& notification);
    static void DidReceiveRemoteNotificationEvent(const PushNotification& notification);
    static void DidLaunchWithLocalNotificationEvent(const PushNotification& notification);
    static void DidLaunchWithRemoteNotificationEvent(const PushNotification& notification);
    /// The collection finds new trophies by itself, so this has nothing to do.
    static void HandleNewTrophyNotification() {}

    bool _registered = false;
    int m_signOuts = 0;
};

} // namespace velk
