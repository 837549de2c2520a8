#include "backend/WireTest.h"

namespace velk::test {

void WireTest::checkExchanges(const std::function<Outcome()>& operation, const Expected& expected)
{
    SCOPED_TRACE(expected.line.constData());
    // A reply whose data nobody reads may hold anything there.
    const QByteArray data = expected.data.isEmpty() ? "[{}]" : expected.data;
    const QByteArray reply = expected.trait == Bare ? data : R"({"is_success":true,"data":)" + data + '}';
    server.answer(Reply::of(200, reply, "Connection: close"));
    const Outcome success = operation();

    checkRequest(expected);
    EXPECT_FALSE(success.failure);
    EXPECT_EQ(success.blocked, expected.trait == Blocks);
    // The outer brackets go, because the reply is written out again and may hold more members:
    // `[{"id":7}]` is looked for as `"id":7`. A lone `true` has no colon and becomes
    // `"data":true`. If nothing is left, any reply matches.
    QString member = QString(expected.data).remove(QRegularExpression(R"(^[\[{]+|[\]}]+$)"));
    if (!member.isEmpty() && !member.contains(':') && expected.trait != Bare)
        member.prepend(R"("data":)");
    EXPECT_THAT(success.reply.toStdString(), testing::HasSubstr(member.toStdString()));

    checkStandinKnows(operation);

    server.answer(Reply::drop());
    const std::optional<Failure> failure = operation().failure;
    ASSERT_TRUE(failure);
    const bool plain = expected.trait == PlainError;
    EXPECT_EQ(failure->as<VelkConnectionException>() == nullptr, plain);
    EXPECT_EQ(failure->message(), plain ? "Unknown Error" : "Unknown Error ; server response status is : 0");
}

/// The made-up token and ids are refused, but only once the route, headers and body have been found in order.
void WireTest::checkStandinKnows(const std::function<Outcome()>& operation)
{
    m_standin.clearRequests();
    VelkParameters::overrideServer(m_standin.apiUrl());
    operation();
    // The dropped exchange that follows must reach the recording server again.
    VelkParameters::overrideServer(server.url() + "/api/v1");
    EXPECT_EQ(m_standin.requests().size(), 1);
    EXPECT_EQ(m_standin.takeProblems(), QStringList());
}

void WireTest::checkRequest(const Expected& expected) const
{
    const RecordingServer::Request request = lastRequest();
    const QRegularExpression boundaryPattern("boundary=([0-9A-Za-z]{40})\\b");
    // Taken from the request itself, so that the header and the body must agree on it.
    const QByteArray boundary = boundaryPattern.match(request.headers.join('\n')).captured(1).toUtf8();

    const QMap<char, QByteArrayList> groups{
        {'T', {"Authorization: Bearer tok", "X-AuthenticationType: AccessToken"}},
        {'J', {"Content-Type: application/json"}},
        {'M', {"Content-Type: multipart/form-data; boundary=" + boundary}},
        {'P', {"X-Platform: Mac"}},
    };
    QByteArrayList headers;
    for (const char group : expected.headers)
        headers += groups[group];

    QByteArray body = expected.body;
    body.replace("ID", VelkParameters::ClientId.toUtf8())
        .replace("SECRET", VelkParameters::ClientSecret.toUtf8());

    EXPECT_EQ(request.line, QByteArray(expected.line).replace(" /", " /api/v1/"));
    // The order is free, but a header beyond the expected groups fails.
    EXPECT_THAT(request.headers, testing::UnorderedElementsAreArray(headers));
    EXPECT_EQ(request.body, body.replace("BOUNDARY", boundary));
}

} // namespace velk::test
