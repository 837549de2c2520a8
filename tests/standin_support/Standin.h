#pragma once

#include "standin/seed/Demo.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>

namespace velk::test {

/// A stand-in back end of the test's own, on a free port and in a temporary folder. No call runs the event
/// loop. The test fails at the end if the server met an unknown route or a malformed request. What the seeds
/// hold is in `velk::demo`.
class Standin {
public:
    explicit Standin(const QString& seed = "demo");
    ~Standin();
    Q_DISABLE_COPY_MOVE(Standin)

    /// "http://127.0.0.1:<port>", under which bundles are served.
    QString rootUrl() const;
    QString apiUrl() const { return rootUrl() + "/api/v1"; }

    /// Connections are refused until `start`, which keeps the port and the data but not the requests or
    /// faults.
    void stop();
    void start();
    /// Starts again on the same port from a fresh copy of the seed.
    void reset();

    static constexpr int always = -1;
    /// The next `times` requests whose path and query contain `path` meet `mode`: "drop", "500", "refuse",
    /// "garbage" or "empty" (a success without data; none is carried out), or "delay" (answered a second
    /// late). An empty method stands for any.
    void fault(const QString& method, const QString& path, const QString& mode, int times = 1);
    /// Refuses the next such request with this error code.
    void refuse(const QString& method, const QString& path, const QString& errorCode);
    /// The same for the requests that take one route, such as "PATCH /trials/update/{}".
    void faultOperation(const QString& operation, const QString& mode, int times = 1);
    /// Such requests are carried out at once, but not answered before `clearFaults`.
    void hold(const QString& method, const QString& path, int times = 1);
    void clearFaults();
    /// Makes every access and refresh token invalid.
    void revokeTokens();
    /// Every token issued so far, revoked or not, and the sign-in codes of the accounts.
    QStringList secrets() const;

    struct Request {
        QString method;
        /// As sent, with "/api/v1" and the query.
        QString path;
        /// The route that it took, with a blank for each id: "PATCH /trials/update/{}".
        QString operation;
        QJsonObject headers;
        QString body;
        /// "filename", "type" and "size" of an uploaded picture.
        QJsonObject upload;
        /// The fault that it met instead of being carried out, if any.
        QString fault;

        QJsonValue json() const;
    };
    /// What the app sent, oldest first; optionally only one method, and only paths that contain `path`.
    QList<Request> requests(const QString& method = {}, const QString& path = {}) const;
    void clearRequests();

    struct Message {
        /// "mail" or "sms".
        QString kind;
        QString to;
        QString subject;
        QString body;
    };
    QList<Message> outbox() const;

    /// The problems so far, which then no longer fail the test.
    QStringList takeProblems();

    // The calls below are the test's own: `requests` leaves them out and faults spare them.

    /// Signs in with the demo password; gives "access_token" and "refresh_token".
    QJsonValue signIn(const QString& email) const;
    /// Calls the API as that account (as nobody for an empty address) and gives the whole reply.
    /// `path` follows "/api/v1".
    QJsonValue call(const QString& email, const QString& method, const QString& path,
                    const QJsonValue& body = {}) const;
    /// The same for a call that must succeed; gives its "data".
    QJsonValue data(const QString& email, const QString& method, const QString& path,
                    const QJsonValue& body = {}) const;

private:
    /// Starts the stand-in on `port`; false when it could not listen there.
    bool launch(int port);
    QJsonValue exchange(const QString& method, const QString& path, const QJsonValue& body = {},
                        const QString& token = {}) const;

    QTemporaryDir m_folder;
    QString m_seed;
    int m_port = 0;
    int m_process = 0;
    mutable QMap<QString, QString> m_tokens;
    QStringList m_revoked;
};

} // namespace velk::test
