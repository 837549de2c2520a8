/*
 * Runs a real client against a local recording server and checks both sides: what arrived on the
 * wire and what the caller got back. Replies queued with answer() are used up by the requests in
 * turn, and a request with none queued gets a successful answer. The order of answer() and send()
 * therefore decides which request meets which reply. The last tests cover blocking calls made
 * while other requests are pending, and a client destroyed by its own continuation.
 */
#include "platform/http/Client.h"
#include "support/RecordingServer.h"
#include "support/Support.h"

namespace velk::http {
namespace {

using enum HttpMethod;
using test::eventually;
using test::settled;
using Reply = test::RecordingServer::Reply;

class Http : public testing::Test {
protected:
    Response exchange(const Request& request) { return settled(client.send(request)).value(); }

    test::RecordingServer server;
    Client client;
};

TEST_F(Http, SendsThePathAndBodyAsGivenAndAddsNoHeader)
{
    // Zero bytes also show that the body is sent by its length and not cut at the first zero.
    const QByteArray large(2'000'000, '\0');
    EXPECT_TRUE(
        exchange({PUT, server.url() + "/a/../%2E%2E//b?c=%26", {{"X-One", "1\r\nX-Two: 2"}}, large}).ok());

    const auto request = server.requests().value(0);
    EXPECT_EQ(request.line, "PUT /a/../%2E%2E//b?c=%26");
    // The line break is taken out of the value, so "1\r\nX-Two: 2" stays one header and cannot
    // start a second.
    EXPECT_EQ(request.headers, QByteArrayList{"X-One: 1X-Two: 2"});
    EXPECT_TRUE(request.body == large);
}

TEST_F(Http, AChangeWhoseConnectionDropsArrivesOnce)
{
    for (const HttpMethod method : {POST, PATCH, PUT, DELETE}) {
        ASSERT_TRUE(exchange({GET, server.url()}).ok()); // Leaves a connection open for reuse.
        server.answer(Reply::drop());
        const Response response = exchange({method, server.url(), {}, "{}"});
        EXPECT_FALSE(response.answered());
        EXPECT_EQ(response.error, "Unknown Error");
    }
    // Four methods, each with one GET and one change, make 8; any resending after the drop would
    // raise the count.
    EXPECT_EQ(server.requests().size(), 8);
}

TEST_F(Http, NamesWhyNoAnswerCame)
{
    // The temporary server is gone by the end of this statement, so nothing listens on its port
    // any more.
    const QByteArray closedPort = test::RecordingServer().url();
    EXPECT_EQ(exchange({GET, closedPort}).error, "No Internet Connection");
    EXPECT_EQ(exchange(Request::forFile("file:///etc/passwd")).error, "Unknown Error");

    server.answer({"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf", true});
    EXPECT_FALSE(exchange({GET, server.url()}).answered());

    server.answer(Reply::silence());
    EXPECT_FALSE(exchange({.url = server.url(), .timeout = std::chrono::milliseconds(50)}).answered());
}

TEST_F(Http, FilesFollowRedirectsAndTokensDoNot)
{
    const Reply redirect = Reply::of(302, "", "Location: /moved");
    server.answer(redirect);
    server.answer(Reply::of(200, "model"));
    // The space and the é are percent-encoded, but the %27 already there is kept and does not
    // become %2527.
    EXPECT_EQ(exchange(Request::forFile(server.url() + "/médaille d%27or.glb")).body, "model");
    EXPECT_EQ(server.requests().value(0).line, "GET /m%C3%A9daille%20d%27or.glb");

    server.answer(redirect);
    // Even with followRedirects set, a request carrying Authorization gets the 302 itself, so the
    // token is not passed on to another location.
    EXPECT_EQ(
        exchange({.url = server.url(), .headers = {{"Authorization", "t"}}, .followRedirects = true}).status,
        302);

    server.answer({"HTTP/1.1 200 OK\r\nContent-Length: 1234\r\n\r\n"});
    EXPECT_EQ(client.sendAndWait(Request::forFile(server.url(), HEAD)).contentLength, 1234);
}

TEST_F(Http, ABlockingCallGivesUpAndMeanwhileSendsButDoesNotSettleTheOthers)
{
    test::RecordingServer silent;
    silent.answer(Reply::silence());
    const Promise<Response> other = client.send({POST, server.url()});

    EXPECT_FALSE(client.sendAndWait({GET, silent.url()}).answered());
    // The blocking call also drove the other transfer, yet that promise stays unsettled until the
    // blocking call is over, so no continuation runs in the middle of it.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(other.settled());
    EXPECT_EQ(client.inFlight(), 1);

    EXPECT_TRUE(settled(other).value().ok());
    EXPECT_EQ(client.inFlight(), 0);
}

TEST_F(Http, AContinuationMayBlockOrDestroyTheClientWithRequestsPending)
{
    auto doomed = std::make_unique<Client>();
    server.answer(Reply::silence());
    const Promise<Response> pending = doomed->send({GET, server.url()});
    // Waiting here makes sure the silent reply goes to this request and not to one of the next
    // two, which need answers.
    ASSERT_TRUE(eventually([&] { return server.requests().size() == 1; }));

    doomed->send({GET, server.url()}).always(nullptr, [&] {
        EXPECT_TRUE(doomed->sendAndWait({POST, server.url()}).ok());
        // This destroys the client from inside its own continuation, so the client must not touch
        // its members once the continuation returns. The request still pending is left unsettled.
        doomed.reset();
    });
    ASSERT_TRUE(eventually([&] { return !doomed; }));
    EXPECT_TRUE(exchange({GET, server.url()}).ok());
    EXPECT_FALSE(pending.settled());
}

} // namespace
} // namespace velk::http
