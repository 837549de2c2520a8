#pragma once

#include "backend/call/LogLines.h"
#include "platform/async/Promise.h"
#include "platform/json/Json.h"

namespace velk {

namespace detail {
QString pathValue(const QString& text);
QString pathValue(int number);
QString pathValue(std::same_as<bool> auto flag)
{
    return flag ? "True" : "False";
}
QString fillPath(const QString& pattern, const QStringList& values);
QString baseUrl();
} // namespace detail

/// `pattern` with each "{}" replaced by the next value: a text percent-encoded, a flag as "True" or "False".
template <class... Values>
QString apiPath(const QString& pattern, const Values&... values)
{
    return detail::fillPath(pattern, {detail::pathValue(values)...});
}

/// Reads a body on the worker; gives null when it cannot. Touches no app state.
using BodyReader = std::shared_ptr<void> (*)(const QByteArray& bytes);

/// A status-200 body, and what `readBy` read from it beside the main thread, if anything was asked.
struct Body {
    QByteArray bytes;
    std::shared_ptr<void> read;
    BodyReader readBy = nullptr;
};

/// The body of a status-200 answer, to come. It turns into the promise that an operation returns. The record
/// that it turns into is read beside the main thread when the answer comes, and every answer of a call
/// settles on the main thread in the order the answers came, whatever its size.
struct Answer {
    Promise<Body> body;
    std::shared_ptr<BodyReader> reader = std::make_shared<BodyReader>();

    operator Promise<QByteArray>() const
    {
        Promise<QByteArray> bytes;
        body.then(
            nullptr, [bytes](const Body& came) { bytes.resolve(came.bytes); },
            [bytes](const Failure& failure) { bytes.reject(failure); });
        return bytes;
    }

    template <json::Record Reply>
    operator Promise<Reply>() const
    {
        // The record is moved out, so an answer becomes one record only.
        Q_ASSERT(!*reader);
        *reader = [](const QByteArray& bytes) -> std::shared_ptr<void> {
            auto record = json::read<Reply>(bytes);
            return record ? std::make_shared<Reply>(std::move(*record)) : nullptr;
        };
        Promise<Reply> reply;
        body.then(
            nullptr,
            [reply, reader = *reader](const Body& came) {
                // A blocking call came before it was asked to read.
                const std::shared_ptr<void> read = came.readBy == reader ? came.read : reader(came.bytes);
                if (read)
                    reply.resolve(std::move(*static_cast<Reply*>(read.get())));
                else
                    reply.reject(Error("The server's reply could not be read."));
            },
            [reply](const Failure& failure) { reply.reject(failure); });
        return reply;
    }
};

/// One request to the back end. Unless told otherwise it has the JSON and platform headers, no token and no
/// body. Without an answer it fails with VelkConnectionException; with any status but 200, with a plain Error
/// whose message is the answer's text. It is never repeated.
class ApiCall {
public:
    /// A call to the path that `apiPath` makes, under the base URL of the parameters.
    template <class... Values>
    ApiCall(HttpMethod method, const QString& pattern, const Values&... values)
        : m_method(method), m_url(detail::baseUrl() + apiPath(pattern, values...))
    {
    }

    /// A call to a whole URL that is already encoded.
    static ApiCall toUrl(HttpMethod method, const QString& url);

    /// Sends the token headers, even for an empty token.
    ApiCall& token(const QString& accessToken);
    ApiCall& noJsonHeader();
    ApiCall& platformHeader(bool sent);

    ApiCall& body(const json::Record auto& record) { return rawBody(json::write(record)); }
    ApiCall& rawBody(const QByteArray& text);
    /// Uploads a picture as a multipart form, without the JSON and platform headers.
    ApiCall& picture(const QByteArray& bytes, const QByteArray& fileName, const QByteArray& type);

    /// Waits for the answer in `send`, so that the promise is already settled.
    ApiCall& blocking();
    /// Makes the lack of an answer a plain Error, which the error handler leaves to the screen.
    ApiCall& plainTransportError();
    /// Makes an error status the VelkConnectionException that signs the user out.
    ApiCall& asTokenRefresh();
    ApiCall& log(LogLines lines);

    Answer send() const;

private:
    QList<http::Header> headers() const;
    struct Read {
        std::shared_ptr<void> made;
        BodyReader by = nullptr;
    };
    void settle(const Answer& answer, const http::Response& response, Read read) const;

    HttpMethod m_method;
    QString m_url;
    std::optional<QString> m_token;
    std::optional<QByteArray> m_body;
    QByteArray m_contentType = "application/json";
    LogLines m_log;
    bool m_platformHeader = true;
    bool m_emptyPicture = false;
    bool m_blocking = false;
    bool m_plainTransportError = false;
    bool m_tokenRefresh = false;
};

} // namespace velk
