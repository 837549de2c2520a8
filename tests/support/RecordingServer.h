#pragma once

#include <QByteArrayList>
#include <QString>

#include <deque>
#include <mutex>
#include <thread>

namespace velk::test {

/// A loopback server that keeps the exact bytes it receives and answers what it is told to. It runs on a
/// thread of its own, so it also serves blocking calls.
class RecordingServer {
public:
    struct Request {
        QByteArray line;        ///< "VERB target"
        QByteArrayList headers; ///< "Name: value", but for "Host" and "Content-Length"
        QByteArray body;
    };

    struct Reply {
        static Reply of(int status, const QByteArray& body, const QByteArray& extraHeader = {});
        static Reply drop() { return {.close = true}; }
        static Reply silence() { return {}; }

        QByteArray bytes;
        bool close = false;
    };

    RecordingServer();
    ~RecordingServer();

    /// "http://127.0.0.1:port"
    const QByteArray& url() const { return m_url; }
    /// Queues the reply to one request. Without any, a request gets a successful envelope.
    void answer(Reply reply);
    QList<Request> requests() const;

private:
    void serve();
    bool serveConnection(int socket, QByteArray& received);
    Reply record(Request request);

    int m_listener;
    QByteArray m_url;
    mutable std::mutex m_mutex;
    std::deque<Reply> m_replies;
    QList<Request> m_requests;
    std::thread m_thread;
};

} // namespace velk::test
