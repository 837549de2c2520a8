/*
 * Holds the clients to the rules they share, by giving prepared replies through a recording server
 * and then reading the settled promise, the recorded request or the log. A test queues its reply
 * with server.answer before the call that is to receive it; a call with nothing queued gets a
 * reply that succeeds. The clients are single instances, so each test tells them apart only
 * through that server and the token in BackendTest. Redactor and DownloadGate are also tested
 * directly, without a request.
 */
#include "backend/BackendTest.h"
#include "backend/call/DownloadGate.h"
#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "backend/participants/VelkTrialUsersAPIClient.h"
#include "backend/registration/VelkInscriptionAPIClient.h"
#include "backend/results/VelkUserResultsAPIClient.h"
#include "backend/results/VelkUserResultsAPIClientGeneric.h"
#include "backend/signin/VelkConnectionAPIClient.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "backend/users/VelkUserApiClient.h"
#include "platform/device/Redactor.h"
#include "platform/http/Client.h"
#include "platform/service/Service.h"

#include <QThread>

namespace velk::test {
namespace {

// Served with an error status, this body becomes the message of a failure; served with status 200
// it is a successful reply that carries a refusal.
const QByteArray refusal = R"({"is_success":false,"error_code":"NO","error_message":"Because"})";

class Call : public BackendTest {
protected:
    // Queues exactly one reply and waits for the one call that uses it up, so the promise handed
    // back can be read at once.
    Promise<VelkUserInfoResponse> profileAnswered(int status, const QByteArray& body)
    {
        server.answer(Reply::of(status, body));
        return settled(users.GetUserData("tok"));
    }

    VelkUserApiClient& users = VelkUserApiClient::Instance();
    VelkTrialsAPIClient& trials = VelkTrialsAPIClient::Instance();
};

TEST_F(Call, OnlyStatus200SucceedsAndNothingIsRepeated)
{
    // 201 counts as a failure too. Four calls must leave four requests, so neither a repeat after
    // 401 or 500 nor a second request after 302 goes unnoticed.
    for (const int status : {201, 302, 401, 500}) {
        const Failure failure = profileAnswered(status, refusal).failure();
        EXPECT_EQ(failure.message(), refusal);
        EXPECT_FALSE(failure.as<VelkConnectionException>());
        EXPECT_EQ(errorMessageOf(failure).error_message, "Because");
    }
    EXPECT_EQ(server.requests().size(), 4);
    // A body that is not JSON gives an empty error record instead of a second error. This is a
    // fifth request, so it has to come after the count.
    EXPECT_EQ(errorMessageOf(profileAnswered(502, "<html>").failure()).error_code, QString());
}

TEST_F(Call, AnUnreadableReplyIsAPlainError)
{
    // In turn: no body, no JSON, a list where the profile needs an object, and 100,000 open
    // brackets, which would exhaust the stack of a parser that recursed without a limit.
    for (const QByteArray& body :
         QByteArrayList{"", "<html>", R"({"data":[]})", R"({"x":)" + QByteArray(100'000, '[')}) {
        const auto reply = profileAnswered(200, body);
        ASSERT_FALSE(reply.succeeded());
        EXPECT_FALSE(reply.failure().as<VelkConnectionException>());
    }
}

TEST_F(Call, TheEnvelopeTellsWhetherDataCame)
{
    // An empty object counts as data and null does not. In the third body the key sits one level
    // too deep, so a search of the whole text for "data" would wrongly find it.
    EXPECT_TRUE(profileAnswered(200, R"({"data":{}})").value().hasData);
    EXPECT_FALSE(profileAnswered(200, R"({"data":null})").value().hasData);
    EXPECT_FALSE(profileAnswered(200, R"({"other":{"data":{}}})").value().hasData);
}

TEST_F(Call, AcceptedTurnsRefusalsIntoFailures)
{
    // With status 200 the call itself succeeds; only accepted() looks at is_success and makes a
    // failure that still yields the error code.
    const auto refused = profileAnswered(200, refusal);
    EXPECT_TRUE(refused.succeeded());
    EXPECT_EQ(errorMessageOf(accepted(refused).failure()).error_code, "NO");
    EXPECT_TRUE(accepted(trials.GetTrialTrophies("tok", "1")).succeeded());

    // Here accepted() wraps a promise whose reply has yet to come, so the rule must also hold when
    // it is applied early.
    server.answer(Reply::of(200, refusal));
    EXPECT_TRUE(settled(accepted(trials.SetMyUserResults("tok", "1"))).failure().as<Refusal>());
    // This reply has no is_success at all, which must not be taken for a refusal.
    server.answer(Reply::of(200, R"({"id":"1"})"));
    EXPECT_EQ(settled(accepted(trials.SetMyUserResults("tok", "1"))).value().id, "1");
}

TEST_F(Call, APreRegistrationThatIsRefusedOrNamesNobodyFails)
{
    // The first body names a person but is refused, the second is accepted but has no id; success
    // needs both.
    for (const char* body :
         {R"({"is_success":false,"data":{"id":"1"}})", R"({"is_success":true,"data":{}})"}) {
        server.answer(Reply::of(200, body));
        EXPECT_FALSE(settled(VelkInscriptionAPIClient::Instance().PreRegister("tok", {})).succeeded());
    }
}

TEST_F(Call, OnlyARefreshWithAnErrorStatusNamesTheSignInClient)
{
    server.answer(Reply::of(401, refusal));
    server.answer(Reply::of(401, refusal));
    // Two ways to the same refresh, directly and by the name "RefreshToken". Both are settled on
    // return, and both must name the same class and method in the error.
    const Failure failures[]{VelkConnectionAPIClient::Instance().Refresh("old").failure(),
                             VelkUserResultsAPIClientGeneric::Instance()
                                 .Call("x", HttpMethod::POST, "", "RefreshToken", false)
                                 .failure()};
    for (const Failure& failure : failures) {
        EXPECT_EQ(failure.message(),
                  "Error occured in class VelkConnectionAPIClient, method named : _Refresh. "
                  "Error message : HTTP 401 ; server response status is : 401");
        EXPECT_EQ(failure.as<VelkConnectionException>()->Status, 401);
        EXPECT_EQ(failure.as<VelkConnectionException>()->OriginType, "VelkConnectionAPIClient");
    }
}

TEST_F(Call, ATypedValueCannotChangeThePath)
{
    // A segment of only dots would be resolved away as a relative path, so its dots are encoded.
    // In "../a?b#c" the encoded slash already keeps it one segment and the dots may stay. A typed
    // "%2F" goes out as "%252F", so it is read back as typed.
    const std::pair<const char*, const char*> cases[]{{".", "%2E"},
                                                      {"..", "%2E%2E"},
                                                      {"../a?b#c", "..%2Fa%3Fb%23c"},
                                                      {"{} é%2F~", "%7B%7D%20%C3%A9%252F~"}};
    for (const auto& [typed, sent] : cases) {
        settled(VelkTrialCreateAPIClient::Instance().CheckCode("tok", typed));
        EXPECT_EQ(lastRequest().line, QByteArray("POST /api/v1/trials/code/check/") + sent);
    }
}

TEST_F(Call, EmptyTokensAndPictures)
{
    // A token passed as an argument is sent even when empty, whereas the generic client below,
    // which asks AccessTokenSource, leaves the header out.
    settled(VelkInscriptionAPIClient::Instance().SearchPreUser("", {}, "1"));
    EXPECT_THAT(lastRequest().headers, testing::Contains("Authorization: Bearer "));

    signedIn.token.clear();
    settled(VelkUserResultsAPIClientGeneric::Instance().GetTrialResults("1"));
    EXPECT_EQ(lastRequest().headers, (QByteArrayList{"Content-Type: application/json", "X-Platform: Mac"}));

    // An empty picture fails before anything is sent, which is why the count stays at two.
    EXPECT_FALSE(settled(users.PostUserPicture("tok", {})).succeeded());
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(Call, ARequestOutlivesItsScreenButTheScreensContinuationDoesNot)
{
    auto screen = std::make_unique<QObject>();
    const auto reply = users.GetUserData("tok");
    // The screen is the context of this continuation and is destroyed before settled() waits, so
    // the continuation must be dropped while the promise still settles.
    reply.always(screen.get(), [] { FAIL(); });
    screen.reset();
    EXPECT_TRUE(settled(reply).succeeded());
}

TEST_F(Call, SecretsStayOutOfTheLog)
{
    server.answer(Reply::of(200, R"({"data":{"login_result":{"access_token":"SECRET"},"bib_number":"42"}})"));
    // The quote is escaped in the JSON, so a redactor that stopped at the first quote character
    // would leave the rest of the password in the log.
    const VelkTrialUserBody2 person{.first_name = "Léa", .password = "a\",SECRET", .client_secret = "SECRET"};
    settled(VelkTrialUsersAPIClient::Instance().RegisterTrialParticipant("1", person));
    settled(users.PatchUpdatePassword("SECRET", "SECRET", "SECRET"));
    server.answer(Reply::of(400, R"({"error_code":"WEAK","data":{"new_password":"SECRET"}})"));
    // The failure's message is the raw reply body, so the secret in it reaches the log through a
    // caller and not through the client.
    log::error("A screen says " + settled(users.PatchUpdatePassword("", "", "")).failure().message());

    // These lines must be found first, as an empty log would also pass the check that no secret is
    // in it.
    EXPECT_TRUE(logged(R"(Json Body={"first_name":"Léa")"));
    EXPECT_TRUE(logged(
        R"(_RegisterTrialParticipant / json={"data":{"login_result":{"access_token":""},"bib_number":"42")"));
    EXPECT_TRUE(logged(R"(A screen says {"error_code":"WEAK")"));
    EXPECT_FALSE(logged("SECRET"));
}

TEST(Redactor, EmptiesSecretsAndKeepsTheRest)
{
    // The value holds an escaped backslash followed by an escaped quote, so it ends only after the
    // b. The id behind it must survive.
    for (const QString key : {"password", "old_password", "new_password", "access_token", "refresh_token",
                              "token", "client_secret", "identification_code", "pin_code",
                              "last_phone_digits", "last_phone_number_digits", "facebook_code"})
        EXPECT_EQ(redacted(QString(R"({"%1":"a\\\"b","id":"1"})").arg(key)),
                  QString(R"({"%1":"","id":"1"})").arg(key));

    // An unquoted number is replaced by an empty text, and token_type stays because a key has to
    // match as a whole.
    EXPECT_EQ(redacted(R"({"pin_code" : 1234, "token_type":"Bearer"})"),
              R"({"pin_code" : "", "token_type":"Bearer"})");
    // A text cut off inside the value, even right after a backslash, is still emptied up to its
    // end.
    EXPECT_EQ(redacted(R"({"password":"cut sho\)"), R"({"password":"")");
    EXPECT_EQ(redacted("open https://site/view?1234&A56&9 now"), "open https://site/view? now");
    EXPECT_EQ(redacted("POST /trials/code/check/ABC"), "POST /trials/code/check/");
    EXPECT_EQ(redacted("Code = ABC"), "Code = ");
    EXPECT_EQ(redacted("_GetItems / promoCode=10% off"), "_GetItems / promoCode= off");
}

TEST_F(Call, AResultUpdateHoldsTheDownloadGateUntilItHasSettled)
{
    const auto& gate = service<DownloadGate>();
    // A refusal, an error status and a dropped connection are three different ends, and each must
    // give the gate back.
    for (const Reply& reply : {Reply::of(200, refusal), Reply::of(500, ""), Reply::drop()}) {
        server.answer(reply);
        const auto update = VelkUserResultsAPIClient::Instance().UpdateResult("tok", "1", {});
        // The continuation runs while the update still holds its turn; the gate is free only once
        // settled() has returned.
        settled(update.always(nullptr, [&] { EXPECT_FALSE(gate.isFree()); }));
        EXPECT_TRUE(gate.isFree());
    }
}

// Large replies are read beside the main thread, yet none overtakes a reply that came before it.
TEST_F(Call, RepliesSettleOnceEachOnTheMainThreadInTheOrderTheyCame)
{
    // The 20,000 results make this reply slow to read, so the short replies after it have the
    // chance to overtake it.
    QByteArray large = R"({"is_success":true,"data":[)";
    for (int result = 0; result < 20'000; ++result)
        large += QByteArray(result ? "," : "") + R"({"id":"r)" + QByteArray::number(result) +
                 R"(","rank_text":"1er","trial":{"name":"Trail du Vercors"}})";
    large += "]}";

    QList<int> order;
    QList<qsizetype> sizes;
    // Each settled call adds one entry to both lists, with -1 as the size of a failure.
    const auto note = [&](int call, qsizetype size) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        order << call;
        sizes << size;
    };
    const auto results = [&](int call) {
        VelkUserResultsAPIClient::Instance().GetUserResults("tok").then(
            nullptr, [=](const VelkUserResultsResponse& reply) { note(call, reply.data.size()); },
            [=](const Failure&) { note(call, -1); });
    };
    const auto picture = [&](int call) {
        users.GetUserPicture("tok").then(
            nullptr, [=](const QByteArray& bytes) { note(call, bytes.size()); },
            [=](const Failure&) { note(call, -1); });
    };
    const std::pair<Reply, std::function<void(int)>> calls[] = {
        {Reply::of(200, large), results},
        {Reply::of(500, "busy"), results},
        {Reply::of(200, "PNG"), picture},
        {Reply::of(200, large), results},
        {Reply::of(200, R"({"data":[]})"), results},
        {Reply::of(200, "<html>"), results},
        {Reply::of(200, large), results},
        {Reply::of(404, "gone"), picture},
    };
    for (int call = 0; call < int(std::size(calls)); ++call) {
        server.answer(calls[call].first);
        calls[call].second(call);
        // Each reply has come before the next is asked for, so they come in this order.
        ASSERT_TRUE(eventually([] { return service<http::Client>().inFlight() == 0; }));
    }
    // No request in flight means that the replies have arrived, not that they have been read, so
    // this waits for the eighth note.
    ASSERT_TRUE(eventually([&] { return order.size() == qsizetype(std::size(calls)); }));
    // A call that settled twice would add its extra entry during these turns.
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(order, QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(sizes, QList<qsizetype>({20'000, -1, 3, 20'000, 0, -1, 20'000, -1}));
}

TEST(DownloadGate, NoTurnEndsAnother)
{
    DownloadGate gate;
    DownloadGate::Turn stale = gate.take();
    // Ends the turn that stale still believes it holds.
    gate.forceFree();
    EXPECT_TRUE(gate.isFree());

    DownloadGate::Turn download = gate.take();
    // Neither the outdated turn nor one taken and released meanwhile may free the gate that
    // download holds.
    stale.release();
    gate.take().release();
    EXPECT_FALSE(gate.isFree());
    download.release();
    EXPECT_TRUE(gate.isFree());
}

} // namespace
} // namespace velk::test
