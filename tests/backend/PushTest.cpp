/*
 * Runs push registration and unregistration against a scripted server and a platform service that
 * answers at once, then checks the requests, the log and the stored id. Replies are queued before
 * the calls that use them. requestsOnceIdle() waits for the client and the workers before it
 * counts, and each count is a running total within its test.
 */
#include "backend/BackendTest.h"
#include "backend/push/VelkPushNotification.h"
#include "platform/async/Worker.h"
#include "platform/device/Preferences.h"
#include "platform/http/Client.h"

namespace velk::test {
namespace {

struct PlayedPushService : PushService {
    void registerForRemoteNotifications() override { Q_EMIT registrationFinished("DEVICE", ""); }
    void unregisterForRemoteNotifications() override { ++unregistrations; }

    int unregistrations = 0;
};

class Push : public BackendTest {
protected:
    qsizetype requestsOnceIdle()
    {
        // A reply is read beside the main thread after it has left the client.
        EXPECT_TRUE(
            eventually([] { return service<http::Client>().inFlight() == 0 && workOffMainThread() == 0; }));
        return server.requests().size();
    }

    const Reply registered = Reply::of(200, R"({"is_success":true,"data":{"registration_id":"R1"}})");
    PlayedPushService& push = provide<PushService>(std::make_shared<PlayedPushService>());
};

TEST_F(Push, RegistersUntilAcceptedAndUnregistersOnSignOut)
{
    server.answer(Reply::of(200, R"({"is_success":false,"error_code":"NO","error_message":"Because"})"));
    server.answer(registered);
    // A refused registration is tried again, so the second call brings the total to 2; once R1 is
    // accepted, the third call sends nothing and the total stays there.
    for (const int expected : {1, 2, 2}) {
        VelkPushNotification::Register();
        EXPECT_EQ(requestsOnceIdle(), expected);
    }
    EXPECT_TRUE(logged("Unable to register for push notifications: NO / Because"));
    EXPECT_FALSE(logged("DEVICE"));
    EXPECT_EQ(service<Preferences>().text("Notification_RegistrationId"), "R1");

    VelkPushNotification::Unregister();
    EXPECT_EQ(push.unregistrations, 1);
    EXPECT_EQ(requestsOnceIdle(), 3);
    EXPECT_EQ(lastRequest().body, R"({"registration_id":"R1"})");

    // Signing out ends the hold of the accepted id, so the same device registers anew and the
    // total goes from 3 to 4.
    VelkPushNotification::Register();
    EXPECT_EQ(requestsOnceIdle(), 4);
}

TEST_F(Push, AFailedRegistrationIsLoggedAsWhatWhyAndWhere)
{
    server.answer(Reply::of(500, "Down"));
    VelkPushNotification::Register();
    EXPECT_EQ(requestsOnceIdle(), 1);
    EXPECT_TRUE(logged("Exception while registering for push notifications: Error"));
    EXPECT_TRUE(logged("Down"));
    EXPECT_TRUE(logged("at VelkPushNotification OnTokenReceived"));
}

TEST_F(Push, ASignOutBeforeTheReplySendsNothingAndLetsTheNextUserRegister)
{
    server.answer(registered);
    VelkPushNotification::Register();
    VelkPushNotification::Unregister();
    EXPECT_EQ(push.unregistrations, 1);
    // The one request is the registration: with no id received yet, the sign-out has none to send.
    EXPECT_EQ(requestsOnceIdle(), 1);

    VelkPushNotification::Register();
    EXPECT_EQ(requestsOnceIdle(), 2);
}

} // namespace
} // namespace velk::test
