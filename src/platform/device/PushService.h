#pragma once

#include <QObject>
#include <QVariantMap>

#include <optional>

namespace velk {

struct PushNotification {
    std::optional<QVariantMap> userInfo;
};

struct NotificationTypes {
    bool badge = false;
    bool sound = false;
    bool alert = false;
};

/// The platform's push-notification service. A desktop has none: this form answers that it is unavailable.
class PushService : public QObject {
    Q_OBJECT

public:
    virtual void registerNotificationTypes(NotificationTypes) {}
    /// Answered by registrationFinished.
    virtual void registerForRemoteNotifications()
    {
        Q_EMIT registrationFinished({}, "unavailable on this device");
    }
    virtual void unregisterForRemoteNotifications() {}

Q_SIGNALS:
    /// `error` is empty on success.
    void registrationFinished(const QString& deviceToken, const QString& error);
    void localNotificationReceived(const velk::PushNotification& notification);
    void remoteNotificationReceived(const velk::PushNotification& notification);
    void launchedFromLocalNotification(const velk::PushNotification& notification);
    void launchedFromRemoteNotification(const velk::PushNotification& notification);
};

} // namespace velk
