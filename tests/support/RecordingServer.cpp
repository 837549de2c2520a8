/*
 * Serves HTTP over loopback from one thread that polls the listener and its connections. Bytes
 * gather per connection until a request is whole; it is then recorded and answered with the next
 * queued reply. The mutex guards the requests and replies, which the test's thread shares with the
 * serving one, while the connections belong to the serving thread alone.
 */
#include "support/RecordingServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <map>
#include <optional>
#include <ranges>

namespace velk::test {
namespace {

/// Takes one request off the front of `received`, once it is whole.
std::optional<RecordingServer::Request> takeRequest(QByteArray& received)
{
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    QByteArrayList lines = received.left(headEnd).replace("\r\n", "\n").split('\n');
    RecordingServer::Request request{.line = lines.takeFirst().replace(" HTTP/1.1", "")};
    qsizetype length = 0;
    for (const QByteArray& line : lines) {
        if (line.startsWith("Content-Length:"))
            length = line.split(':').last().trimmed().toLongLong();
        else if (!line.startsWith("Host:"))
            request.headers << line;
    }

    const qsizetype bodyStart = headEnd + 4;
    // Nothing has been removed yet, so a body that comes in pieces is parsed again from the start
    // when more bytes arrive.
    if (received.size() < bodyStart + length)
        return std::nullopt;
    request.body = received.mid(bodyStart, length);
    received.remove(0, bodyStart + length);
    return request;
}

} // namespace

RecordingServer::Reply RecordingServer::Reply::of(int status, const QByteArray& body,
                                                  const QByteArray& extraHeader)
{
    return {"HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" +
            (extraHeader.isEmpty() ? "" : extraHeader + "\r\n") +
            "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body};
}

RecordingServer::RecordingServer() : m_listener(socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port is left at 0, so the system picks a free one, and getsockname writes it back into
    // `address` for the URL.
    if (bind(m_listener, generic, size) || listen(m_listener, SOMAXCONN) ||
        getsockname(m_listener, generic, &size))
        qFatal("The recording server cannot listen");
    m_url = "http://127.0.0.1:" + QByteArray::number(ntohs(address.sin_port));
    m_thread = std::thread(&RecordingServer::serve, this);
}

RecordingServer::~RecordingServer()
{
    // Wakes the poll and makes accept fail, which ends the loop. The descriptor is closed after
    // the join, as the thread uses it until then.
    shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    close(m_listener);
}

void RecordingServer::answer(Reply reply)
{
    const std::scoped_lock lock(m_mutex);
    m_replies.push_back(std::move(reply));
}

QList<RecordingServer::Request> RecordingServer::requests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

void RecordingServer::serve()
{
    std::map<int, QByteArray> connections;
    for (bool listening = true; listening;) {
        std::vector<pollfd> sockets{{m_listener, POLLIN}};
        for (const auto& [socket, received] : connections)
            sockets.push_back({socket, POLLIN});
        poll(sockets.data(), sockets.size(), -1);

        // Goes through the list built for this poll, so connections can be added and erased along
        // the way.
        for (const pollfd& ready : sockets | std::views::filter(&pollfd::revents)) {
            if (ready.fd == m_listener) {
                const int connection = accept(m_listener, nullptr, nullptr);
                listening = connection >= 0;
                if (listening)
                    connections[connection] = {};
            } else if (!serveConnection(ready.fd, connections[ready.fd])) {
                connections.erase(ready.fd);
                close(ready.fd);
            }
        }
    }
    for (const auto& [socket, received] : connections)
        close(socket);
}

bool RecordingServer::serveConnection(int socket, QByteArray& received)
{
    std::array<char, 65536> buffer;
    const ssize_t count = recv(socket, buffer.data(), buffer.size(), 0);
    if (count <= 0)
        return false;
    const std::optional<Request> request = takeRequest(received.append(buffer.data(), count));
    if (!request)
        return true;
    const Reply reply = record(*request);
    // A reply without bytes sends nothing: the client is then left waiting, or cut off when
    // `close` is set.
    send(socket, reply.bytes.constData(), reply.bytes.size(), MSG_NOSIGNAL);
    return !reply.close;
}

RecordingServer::Reply RecordingServer::record(Request request)
{
    const std::scoped_lock lock(m_mutex);
    // Stored before the reply is sent, so a client that has its answer finds its request in
    // requests().
    m_requests << std::move(request);
    if (m_replies.empty())
        return Reply::of(200, R"({"is_success":true})");
    const Reply reply = m_replies.front();
    m_replies.pop_front();
    return reply;
}

} // namespace velk::test
