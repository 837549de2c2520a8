/*
 * Fixture that joins the app's state to a private server. The constructor points the app at it,
 * remember or startSignIn gives the app an account, and the waiting helpers then poll the app or
 * the server's log.
 */
#pragma once

#include "frame/core/VelkParameters.h"
#include "frame/state/VelkUser.h"
#include "platform/scene/Scenes.h"
#include "standin_support/Standin.h"
#include "support/DataFolderTest.h"

namespace velk::test {

/// The app's state, without a window, against a stand-in of its own.
class StateTest : public DataFolderTest {
protected:
    explicit StateTest(const QString& seed = "demo") : server(seed)
    {
        // The server member is constructed before this body runs, so its port is known here.
        VelkParameters::overrideServer(server.apiUrl());
        VelkParameters::Start();
    }

    static VelkUser& user() { return VelkUser::Instance(); }

    // Leaves a refresh token in the app's data folder, as an earlier sign-in would.
    void remember(const demo::Account& account)
    {
        folder().writeValue(VelkParameters::RefreshTokenFileName,
                            server.signIn(account.email)["refresh_token"].toString());
    }

    void startSignIn(const demo::Account& account, const QString& view = "TrophyList")
    {
        remember(account);
        VelkParameters::Start().FirstScenePreference = view;
        user().GetUserInfoSequence(view);
    }

    [[nodiscard]] static bool collectionLoads()
    {
        return eventually([] { return user().isCollectionComplete(); }, 30'000);
    }

    [[nodiscard]] static bool opens(const QString& scene)
    {
        return eventually([&] { return scenes().isLoaded(scene); }, 30'000);
    }

    [[nodiscard]] bool asked(const QString& path) const
    {
        // The log leaves out the test's own calls, so a match is a request from the app.
        return eventually([&] { return !server.requests("GET", path).isEmpty(); });
    }

    Standin server;
};

} // namespace velk::test
