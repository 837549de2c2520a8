/*
 * Links the device's push service to the back end and reacts to incoming notifications. Register()
 * asks the device for a token, OnTokenReceived() passes it to the back end, and the accepted reply
 * stores the registration id that Unregister() later needs. The state is _registered, which stops
 * a repeated registration, and m_signOuts, which makes replies from before a sign-out
 * recognisable.
 */
#include "backend/push/VelkPushNotification.h"

#include "backend/call/VelkConnectionException.h"
#include "backend/push/VelkNotificationApiClient.h"
#include "platform/device/Preferences.h"

namespace velk {
namespace {

/// A refusal in one line; another failure in three: its kind, its message and where it was caught.
auto failureLogger(const QString& refusalText, const QString& errorText, const QString& where)
{
    // Copies the texts with [=], since the lambda runs later, when the strings passed to
    // failureLogger() by reference may be gone.
    return [=](const Failure& failure) {
        if (const Refusal* refusal = failure.as<Refusal>())
            return log::error(refusalText + refusal->error_code + " / " + refusal->error_message);
        // Null for a failure of another kind, hence the choice between the two texts.
        const auto* connection = failure.as<VelkConnectionException>();
        log::error(errorText + (connection
                                    ? "VelkConnectionException, status " + QString::number(connection->Status)
                                    : QString("Error")));
        log::error(failure.message());
        log::error("at " + where);
    };
}

} // namespace

VelkPushNotification::VelkPushNotification()
{
    const PushService* push = &service<PushService>();
    // Connected on construction, so this object has to exist before a registration finishes or the
    // token goes unnoticed.
    connect(push, &PushService::registrationFinished, this, &VelkPushNotification::OnTokenReceived);
    connect(push, &PushService::localNotificationReceived, this, &DidReceiveLocalNotificationEvent);
    connect(push, &PushService::remoteNotificationReceived, this, &DidReceiveRemoteNotificationEvent);
    connect(push, &PushService::launchedFromLocalNotification, this, &DidLaunchWithLocalNotificationEvent);
    connect(push, &PushService::launchedFromRemoteNotification, this, &DidLaunchWithRemoteNotificationEvent);
}

void VelkPushNotification::Register()
{
    // The flag is set when the back end accepts the token, not here, so a failed attempt can be
    // repeated.
    if (service<VelkPushNotification>()._registered)
        return;
    service<PushService>().registerNotificationTypes({.sound = true, .alert = true});
    service<PushService>().registerForRemoteNotifications();
}

void VelkPushNotification::Unregister()
{
    auto& self = service<VelkPushNotification>();
    self._registered = false;
    // Outdates replies still on their way: a registration begun at count 2 finds 3 when its reply
    // arrives, and is ignored.
    ++self.m_signOuts;
    // Without a stored id there is no registration to name, so the back end is not asked.
    if (const auto& preferences = service<Preferences>(); preferences.has(NOTIFICATION_REGISTRATION_KEY)) {
        accepted(
            VelkNotificationApiClient::Instance().Unregister(preferences.text(NOTIFICATION_REGISTRATION_KEY)))
            .then(
                &self, [](const auto&) { log::info("Unregistered from push notifications"); },
                failureLogger("Error while unregistering from push notifications: ",
                              "Exception while unregistering from push notifications: ",
                              "VelkPushNotification Unregister"));
    }
    // Runs without waiting for the back end's reply, so the device is unregistered even if that
    // request fails.
    service<PushService>().unregisterForRemoteNotifications();
}

void VelkPushNotification::OnTokenReceived(const QString& deviceToken, const QString& error)
{
    if (!error.isEmpty())
        return log::error("Push notification: error while registering " + error);

    // signOuts is a copy made when the token arrives, while m_signOuts is read anew when the reply
    // comes.
    const auto remember = [this, signOuts = m_signOuts](const auto& reply) {
        // The reply to a user who has signed out since must not keep the next one from registering.
        if (signOuts != m_signOuts)
            return;
        _registered = true;
        service<Preferences>().setText(NOTIFICATION_REGISTRATION_KEY, reply.data.registration_id);
    };
    accepted(VelkNotificationApiClient::Instance().Register(deviceToken))
        .then(this, remember,
              failureLogger("Unable to register for push notifications: ",
                            "Exception while registering for push notifications: ",
                            "VelkPushNotification OnTokenReceived"));
}

void VelkPushNotification::DidReceiveLocalNotificationEvent(const PushNotification&)
{
    log::info("Local notification received");
}

// The content is ignored here; it is examined in DidLaunchWithRemoteNotificationEvent().
void VelkPushNotification::DidReceiveRemoteNotificationEvent(const PushNotification&)
{
    log::info("Remote notification received");
}

void VelkPushNotification::DidLaunchWithLocalNotificationEvent(const PushNotification&)
{
    log::info("Launched from local notification");
}

void VelkPushNotification::DidLaunchWithRemoteNotificationEvent(const PushNotification& notification)
{
    log::info("Launched from remote notification");
    if (!notification.userInfo)
        return;
    // A missing type is logged as an error, but a type other than new_trophy passes without a
    // further log line.
    if (!notification.userInfo->contains("type"))
        log::error("Notification type not found.");
    else if (notification.userInfo->value("type") == "new_trophy")
        HandleNewTrophyNotification();
}

} // namespace velk
