#pragma once

#include "backend/call/AccessTokenSource.h"
#include "frame/core/VelkLocalizationManager.h"
#include "frame/core/VelkParameters.h"
#include "support/DataFolderTest.h"
#include "support/RecordingServer.h"

namespace velk::test {

/// Points the clients at a recording server, as the platform "Mac", in French, signed in with the token
/// "tok".
class BackendTest : public DataFolderTest {
protected:
    using Reply = RecordingServer::Reply;

    struct FixedToken : AccessTokenSource {
        QString AccessToken() override { return token; }
        QString token = "tok";
    };

    BackendTest()
    {
        VelkParameters::Start().Platform = "Mac";
        VelkParameters::overrideServer(server.url() + "/api/v1");
        VelkLocalizationManager::Instance().SetLanguage("fr-FR");
    }

    RecordingServer::Request lastRequest() const
    {
        return server.requests().value(server.requests().size() - 1);
    }

    RecordingServer server;
    FixedToken& signedIn = provide<AccessTokenSource>(std::make_shared<FixedToken>());
};

} // namespace velk::test
