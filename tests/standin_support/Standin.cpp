/*
 * Runs the server program as a child process and talks to it over HTTP. The constructor launches
 * it, and the other methods reach it through exchange, either on its control routes for faults,
 * logs and tokens or on the API itself. m_process is 0 while no child runs, and m_port keeps the
 * first port that worked, so a restart leaves earlier addresses valid. Calls between stop and
 * start find no server and fail the test.
 */
#include "standin_support/Standin.h"

#include "support/Support.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <httplib.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace velk::test {
namespace {

// Text that is not JSON gives a null document, hence an empty object: callers then read undefined
// fields or empty lists and need no check of their own.
QJsonValue parsed(const QByteArray& json)
{
    const auto document = QJsonDocument::fromJson(json);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

std::string serialized(const QJsonValue& value)
{
    const auto document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return document.toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

Standin::Standin(const QString& seed) : m_seed(seed)
{
    start();
}

Standin::~Standin()
{
    stop();
}

QString Standin::rootUrl() const
{
    return QString("http://127.0.0.1:%1").arg(m_port);
}

void Standin::start()
{
    // A second start would otherwise overwrite the id of the running child, which stop could then
    // no longer end.
    if (m_process != 0)
        return;
    if (m_port != 0) {
        if (!launch(m_port))
            qFatal("The stand-in did not start again on port %d", m_port);
        return;
    }
    // Below the system's range of ports for outgoing connections, which could take this one while the
    // stand-in restarts; another stand-in that chose it first makes this one choose again.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // The upper bound is exclusive, so ports run from 20000 to 31999. A failed launch leaves
        // m_port at 0, since it is written just when the announcement is read.
        if (launch(int(QRandomGenerator::global()->bounded(20000, 32000))))
            return;
    }
    qFatal("The stand-in found no port to listen on");
}

bool Standin::launch(int port)
{
    // The arguments are built before the fork, because a child forked from a process with several
    // threads must not allocate memory before it calls exec.
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationDirPath() + "/velkcup-standin");
    const QByteArray portText = QByteArray::number(port);
    const QByteArray folder = QFile::encodeName(m_folder.path());
    const QByteArray seed = m_seed.toUtf8();

    int output[2];
    // Both ends close on exec, but dup2 clears that flag on its copy, so the program keeps the
    // pipe as its standard output alone.
    if (pipe2(output, O_CLOEXEC) != 0 || (m_process = fork()) < 0)
        qFatal("Cannot start the stand-in");
    if (m_process == 0) {
        // The kernel kills the server when the thread that forked it ends, so a crashed test
        // leaves none behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        closefrom(STDERR_FILENO + 1);
        execl(program.data(), program.data(), "--port", portText.data(), "--data", folder.data(), "--seed",
              seed.data(), nullptr);
        // Reached when exec fails. _exit skips the exit handlers and buffered output that the
        // child copied from the test.
        _exit(127);
    }

    // While the parent held this end open, a child that died without a word would never bring end
    // of file, and the read below would block.
    close(output[1]);
    FILE* announcement = fdopen(output[0], "r");
    // Blocks until the server says, for example, "listening 20500", so it accepts connections by
    // the time launch returns true.
    const bool listening = fscanf(announcement, "listening %d", &m_port) == 1;
    fclose(announcement);
    if (!listening)
        waitpid(std::exchange(m_process, 0), nullptr, 0);
    return listening;
}

void Standin::stop()
{
    if (m_process == 0)
        return;
    // The problems are in the server, so they have to be fetched before it is told to end.
    for (const QString& problem : takeProblems())
        ADD_FAILURE() << "The stand-in met a bad request: " << problem.toStdString();
    kill(m_process, SIGTERM);
    // Waiting for the exit frees the port for the next start and lets reset delete the folder with
    // no process using it. The zeroed id makes a second stop do nothing.
    waitpid(std::exchange(m_process, 0), nullptr, 0);
}

void Standin::reset()
{
    stop();
    QDir(m_folder.path()).removeRecursively();
    QDir().mkpath(m_folder.path());
    // These tokens belong to the deleted data; without them the next call signs in again.
    m_tokens.clear();
    start();
}

void Standin::fault(const QString& method, const QString& path, const QString& mode, int times)
{
    exchange("POST", "/_control/fault",
             QJsonObject{{"method", method}, {"path", path}, {"mode", mode}, {"times", times}});
}

void Standin::refuse(const QString& method, const QString& path, const QString& errorCode)
{
    exchange("POST", "/_control/fault",
             QJsonObject{{"method", method}, {"path", path}, {"mode", "refuse"}, {"error_code", errorCode}});
}

void Standin::faultOperation(const QString& operation, const QString& mode, int times)
{
    exchange("POST", "/_control/fault",
             QJsonObject{{"operation", operation}, {"mode", mode}, {"times", times}});
}

void Standin::hold(const QString& method, const QString& path, int times)
{
    // The delay of 600,000 milliseconds is ten minutes, so in practice it is clearFaults that
    // releases the reply.
    exchange("POST", "/_control/fault",
             QJsonObject{{"method", method},
                         {"path", path},
                         {"mode", "delay"},
                         {"times", times},
                         {"milliseconds", 600'000}});
}

void Standin::clearFaults()
{
    exchange("DELETE", "/_control/fault");
}

void Standin::revokeTokens()
{
    // Taken before the revocation and joined to what was kept earlier, so secrets goes on listing
    // tokens through several revocations.
    m_revoked = secrets();
    exchange("POST", "/_control/revoke");
    m_tokens.clear();
}

QStringList Standin::secrets() const
{
    QStringList all = m_revoked + exchange("GET", "/_control/secrets").toVariant().toStringList();
    all.removeDuplicates();
    return all;
}

QJsonValue Standin::Request::json() const
{
    return parsed(body.toUtf8());
}

QList<Standin::Request> Standin::requests(const QString& method, const QString& path) const
{
    QList<Request> found;
    for (const QJsonValue entry : exchange("GET", "/_control/requests").toArray()) {
        // The values are matched to the members of Request by position, so their order has to
        // follow the struct.
        const Request request{entry["method"].toString(),    entry["path"].toString(),
                              entry["operation"].toString(), entry["headers"].toObject(),
                              entry["body"].toString(),      entry["upload"].toObject(),
                              entry["fault"].toString()};
        // The method has to match exactly but the path just in part; an empty path is contained in
        // every path.
        if ((method.isEmpty() || request.method == method) && request.path.contains(path))
            found << request;
    }
    return found;
}

void Standin::clearRequests()
{
    exchange("DELETE", "/_control/requests");
}

QList<Standin::Message> Standin::outbox() const
{
    QList<Message> messages;
    for (const QJsonValue entry : exchange("GET", "/_control/outbox").toArray()) {
        messages << Message{entry["kind"].toString(), entry["to"].toString(), entry["subject"].toString(),
                            entry["body"].toString()};
    }
    return messages;
}

QStringList Standin::takeProblems()
{
    const QStringList problems = exchange("GET", "/_control/problems").toVariant().toStringList();
    exchange("DELETE", "/_control/problems");
    return problems;
}

// Goes through data with no address, for which call looks up no token; with the address it would
// call itself without end.
QJsonValue Standin::signIn(const QString& email) const
{
    return data({}, "POST", "/users/login",
                QJsonObject{{"email", email},
                            {"password", demo::password},
                            {"grant_type", "Password"},
                            {"client_id", "tests"}});
}

QJsonValue Standin::call(const QString& email, const QString& method, const QString& path,
                         const QJsonValue& body) const
{
    // Signs in at the first call for an account and keeps the token for later ones, which is why
    // m_tokens is mutable.
    if (!email.isEmpty() && !m_tokens.contains(email))
        m_tokens.insert(email, signIn(email)["access_token"].toString());
    return exchange(method, "/api/v1" + path, body, m_tokens.value(email));
}

QJsonValue Standin::data(const QString& email, const QString& method, const QString& path,
                         const QJsonValue& body) const
{
    // A failed expectation does not end the test, so callers may get an undefined value back.
    const QJsonValue reply = call(email, method, path, body);
    EXPECT_TRUE(reply["is_success"].toBool()) << path.toStdString() << " answered " << serialized(reply);
    return reply["data"];
}

QJsonValue Standin::exchange(const QString& method, const QString& path, const QJsonValue& body,
                             const QString& token) const
{
    httplib::Request request;
    request.method = method.toStdString();
    request.path = path.toStdString();
    // Probe sends no X-Unwatched header, and its requests are logged and meet faults, unlike
    // these.
    request.headers = {
        {"X-Platform", "Tests"}, {"X-Unwatched", "true"}, {"Content-Type", "application/json"}};
    if (!token.isEmpty()) {
        request.set_header("Authorization", "Bearer " + token.toStdString());
        request.set_header("X-AuthenticationType", "AccessToken");
    }
    if (!body.isNull())
        request.body = serialized(body);

    httplib::Client client("127.0.0.1", m_port);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(60);
    const httplib::Result reply = client.send(request);
    // No reply means a failed connection or more than 60 seconds of silence. An HTTP error status
    // is still a reply, and its body is returned.
    if (!reply) {
        ADD_FAILURE() << "The stand-in did not answer " << request.method << ' ' << request.path;
        return {};
    }
    return parsed(QByteArray::fromStdString(reply->body));
}

} // namespace velk::test
