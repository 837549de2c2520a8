#include "standin_support/Standin.h"
#include "support/Support.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpSocket>
#include <QUrl>

namespace velk::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// A request as the app would send it, which faults apply to.
class Probe {
public:
    // Sends the request and returns without reading, so that a test can act before the answer
    // comes. The default path holds an encoded slash: the log keeps a%2Fb as sent, while the reply
    // gives a/b.
    explicit Probe(const Standin& server, const QByteArray& path = "/api/v1/email_exists/a%2Fb")
    {
        m_socket.connectToHost("127.0.0.1", QUrl(server.rootUrl()).port());
        m_socket.write("GET " + path + " HTTP/1.1\r\nX-Platform: iOS\r\nConnection: close\r\n\r\n");
        m_socket.waitForBytesWritten();
    }

    bool isAnswered() { return m_socket.waitForReadyRead(0); }

    std::string answer()
    {
        // The request asks for Connection: close, so the server's closing ends the loop. A dropped
        // request gives an empty string.
        while (m_socket.waitForReadyRead()) {
        }
        return m_socket.readAll().toStdString();
    }

private:
    QTcpSocket m_socket;
};

TEST(StandinServer, FaultsMeetAsManyRequestsAsOrdered)
{
    Standin server;
    // Each order covers one request and they are used up in turn: four probes meet drop, 500,
    // refuse and garbage, and the fifth is served.
    for (const char* mode : {"drop", "500", "refuse", "garbage"})
        server.fault("GET", "/email_exists", mode);
    // If the method were ignored, this order would drop the fifth GET.
    server.fault("POST", "/email_exists", "drop");

    EXPECT_EQ(Probe(server).answer(), "");
    EXPECT_THAT(Probe(server).answer(), StartsWith("HTTP/1.1 500"));
    EXPECT_THAT(Probe(server).answer(),
                AllOf(StartsWith("HTTP/1.1 200"), HasSubstr(R"("is_success":false)")));
    EXPECT_THAT(Probe(server).answer(), AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("<html>")));
    EXPECT_THAT(Probe(server).answer(), HasSubstr(R"("email":"a/b")"));
    EXPECT_EQ(server.requests("GET", "a%2Fb").size(), 5);
}

TEST(StandinServer, AFaultOnAnOperationSparesTheRoutesThatContainItsPath)
{
    Standin server;
    server.faultOperation("GET /users/me", "refuse", Standin::always);
    EXPECT_THAT(Probe(server, "/api/v1/users/me/results").answer(), Not(HasSubstr("FAULT")));
    EXPECT_THAT(Probe(server, "/api/v1/users/me").answer(), HasSubstr("FAULT"));
    EXPECT_THAT(Probe(server, "/uzer.glb").answer(), StartsWith("HTTP/1.1 404"));

    const QList<Standin::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].operation, "GET /users/me/results");
    EXPECT_EQ(requests[0].fault, "");
    EXPECT_EQ(requests[1].operation, "GET /users/me");
    EXPECT_EQ(requests[1].fault, "refuse");
    EXPECT_EQ(requests[2].operation, "GET bundle");
    const QStringList problems = server.takeProblems();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_THAT(problems[0].toStdString(), HasSubstr("no bearer token"));
}

TEST(StandinServer, HoldsAReplyUntilFaultsAreCleared)
{
    Standin server;
    server.hold("GET", "/email_exists");
    Probe probe(server);
    // Wait for the log entry first; otherwise the lack of an answer could merely mean that the
    // request had not arrived.
    ASSERT_TRUE(eventually([&] { return server.requests().size() == 1; }));
    EXPECT_FALSE(probe.isAnswered());
    server.clearFaults();
    EXPECT_THAT(probe.answer(), HasSubstr(R"("is_success":true)"));
}

TEST(StandinServer, ReportsWhatACorrectClientNeverSends)
{
    Standin server;
    // An unknown route, a profile without a token, a number for an address and a path that climbs
    // out of its folder: one problem each, four in all.
    server.call({}, "GET", "/nowhere");
    server.call({}, "GET", "/users/me");
    server.call({}, "POST", "/passwords/forgotten", QJsonObject{{"email", 3}});
    EXPECT_THAT(Probe(server, "/%2E%2E/secret.glb").answer(), StartsWith("HTTP/1.1 400"));
    EXPECT_EQ(server.takeProblems().size(), 4);
}

TEST(StandinServer, KeepsDataAndTokensOverARestartUntilTheyAreRevoked)
{
    Standin server;
    const QJsonObject refresh{{"refresh_token", server.signIn(demo::newcomer.email)["refresh_token"]},
                              {"client_id", "tests"}};
    server.data(demo::newcomer.email, "PUT", "/users/me",
                QJsonObject{{"first_name", "Zoé"}, {"address_city", ""}});
    server.stop();
    server.start();

    const QJsonValue profile = server.data(demo::newcomer.email, "GET", "/users/me");
    EXPECT_EQ(profile["first_name"].toString(), "Zoé");
    EXPECT_TRUE(profile["address_city"].isUndefined());
    // data fails the test unless the call succeeds, so the token from before the restart still
    // works here. After revokeTokens the same call is refused.
    server.data({}, "POST", "/users/refresh", refresh);
    server.revokeTokens();
    EXPECT_EQ(server.call({}, "POST", "/users/refresh", refresh)["error_code"].toString(),
              "INVALID_REFRESH_TOKEN");
}

TEST(StandinServer, RefusesAPortThatIsTaken)
{
    const Standin server;
    const QTemporaryDir folder;
    QProcess second;
    // The second server gets its own folder, so that the port is all they compete for. One that
    // did listen would run on and fail the wait.
    second.start(QCoreApplication::applicationDirPath() + "/velkcup-standin",
                 {"--port", QString::number(QUrl(server.rootUrl()).port()), "--data", folder.path()});
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_THAT(second.readAllStandardError().toStdString(), HasSubstr("in use"));
}

} // namespace
} // namespace velk::test
