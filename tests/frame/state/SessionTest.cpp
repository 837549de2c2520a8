/*
 * Runs the signed-in session against a local test server: refreshing the access token, keeping the
 * refresh token on disk, signing out and reacting to failed calls. The fixture points the app at
 * that server before starting the parameters, then stores real tokens with a validity of its own
 * choosing. Asking for the access token is what triggers a refresh, and the server's request list
 * shows whether one took place. File writes and scene changes finish later, so the checks wait for
 * them where needed.
 */
#include "backend/call/DownloadGate.h"
#include "backend/call/VelkConnectionException.h"
#include "backend/signin/SignInRecords.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/async/Worker.h"
#include "platform/device/Clock.h"
#include "platform/scene/Scenes.h"
#include "standin_support/Standin.h"
#include "support/DataFolderTest.h"

#include <QFile>

namespace velk::test {
namespace {

constexpr auto tokenFile = VelkParameters::RefreshTokenFileName;

struct Session : DataFolderTest {
    Session()
    {
        VelkParameters::overrideServer(server.apiUrl());
        VelkParameters::Start();
    }

    // Signs in for tokens the server will recognise, but replaces their lifetime in seconds: 0
    // makes the next request for a token refresh it.
    void storeTokens(quint64 validity)
    {
        const QJsonValue tokens = server.signIn(demo::participant.email);
        VelkConnectionManager::Instance().StoreTokens({.access_token = tokens["access_token"].toString(),
                                                       .refresh_token = tokens["refresh_token"].toString(),
                                                       .expires_in = validity});
    }
    qsizetype refreshes() const { return server.requests("POST", "/users/refresh").size(); }
    static QStringList openScenes()
    {
        // Scene changes are applied later, so the names are read only once none is pending.
        EXPECT_TRUE(eventually([] { return !scenes().changesPending(); }));
        return scenes().names();
    }

    Standin server;
};

TEST_F(Session, RefreshesOnlyWithinTheMargin)
{
    const QDateTime start = QDateTime::currentDateTimeUtc();
    // The clock is fixed before the tokens are stored, so that their expiry falls at an exact
    // second.
    service<Clock>().setNow(start);
    storeTokens(31);
    const QString first = accessToken();
    EXPECT_EQ(refreshes(), 0);

    // One second takes the remaining life from 31 to 30, which is where the refresh starts.
    service<Clock>().setNow(start.addSecs(1));
    EXPECT_NE(accessToken(), first);
    EXPECT_EQ(refreshes(), 1);
    // The token must not end up in the log.
    EXPECT_FALSE(logged(first));
}

TEST_F(Session, TheTokenFileIsPrivateAndNeverEmptied)
{
    storeTokens(3600);
    const QString kept = folder().readValue(tokenFile);
    EXPECT_EQ(folder().read(tokenFile), kept.toUtf8() + '\n');
    // The permissions are read from the disk, so the worker must have finished writing.
    ASSERT_TRUE(eventually([] { return workOffMainThread() == 0; }));
    EXPECT_FALSE(
        QFile::permissions(folder().path(tokenFile)).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    const QString token = accessToken();
    // An answer without tokens is refused and must cost neither the stored token nor the one in
    // memory.
    EXPECT_FALSE(VelkConnectionManager::Instance().StoreTokens({}));
    EXPECT_EQ(folder().readValue(tokenFile), kept);
    EXPECT_EQ(accessToken(), token);
}

TEST_F(Session, ASignOutAtOnceAfterTheTokenIsStoredLeavesNoToken)
{
    // Once the pending work is left to finish, once the app closes right after signing out. A
    // write still queued from storing the token must not bring the file back in either case.
    for (const bool closeAtOnce : {false, true}) {
        SCOPED_TRACE(closeAtOnce);
        storeTokens(3600);
        ASSERT_TRUE(folder().exists(tokenFile));
        VelkUser::Instance().resetUser();
        EXPECT_FALSE(folder().exists(tokenFile));
        if (!closeAtOnce) {
            ASSERT_TRUE(eventually([] { return workOffMainThread() == 0; }));
            EXPECT_FALSE(QFile::exists(folder().path(tokenFile)));
        }
        restart();
        VelkParameters::Start();
        EXPECT_FALSE(folder().exists(tokenFile));
    }
}

TEST_F(Session, OnlyARefusedRefreshSignsOut)
{
    // A lost connection or an unreadable answer says nothing about the session, so it is kept. A
    // refusal signs out, and so does a server error.
    for (const auto& [mode, signsOut] :
         {std::pair{"drop", false}, {"garbage", false}, {"refuse", true}, {"500", true}}) {
        SCOPED_TRACE(mode);
        scenes().load("Profil");
        storeTokens(0);
        // Set after the sign-in and before the token is asked for, so the fault hits the refresh
        // alone.
        server.fault("POST", "/users/refresh", mode);
        EXPECT_EQ(accessToken().isEmpty(), signsOut);
        EXPECT_EQ(folder().exists(tokenFile), !signsOut);
        EXPECT_EQ(openScenes(), QStringList{signsOut ? "Demarrage" : "Profil"});
    }
}

// A plain error leaves the user's error flag alone and a 401 sets it, but neither opens a scene.
TEST_F(Session, AnAnsweredFailureOpensNothing)
{
    const QObject origin;
    reportFailure(Error("plain"), &origin, "Send");
    EXPECT_FALSE(VelkUser::Instance().ErrorOccured);
    reportFailure(VelkConnectionException("Unauthorized", 401), &origin, "Send");
    EXPECT_TRUE(VelkUser::Instance().ErrorOccured);
    EXPECT_EQ(openScenes(), QStringList());
}

TEST_F(Session, ARetryFreesTheDownloadsAndSparesAnOriginThatIsGone)
{
    Scope screen;
    const auto turn = service<DownloadGate>().take();
    // A failure without a status counts as a lost connection and opens the retry scene. The
    // callback fails the test if it runs.
    reportFailure(VelkConnectionException("lost"), screen.get(), "Send", [] { FAIL(); });
    EXPECT_EQ(openScenes(), QStringList{"NoConnexion"});

    // Ends the origin that the failure was reported for, so the retry must skip the callback
    // instead of calling into a screen that is gone.
    screen.renew();
    VelkErrorHandler::Instance().RetryScene("Profil");
    // The gate is free although the turn taken above is still held here: the retry releases it.
    EXPECT_TRUE(service<DownloadGate>().isFree());
    EXPECT_FALSE(VelkUser::Instance().ErrorOccured);
    EXPECT_TRUE(logged("original method couldn't be retrieved, method name : Send"));
}

} // namespace
} // namespace velk::test
