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

/// The body of a status-200 answer, to come. It turns into the promise that an operation returns.
struct Answer {
    Promise<QByteArray> bytes;

    operator Promise<QByteArray>() const { return bytes; }

    template <json::Record Reply>
    operator Promise<Reply>() const
    {
        Promise<Reply> reply;
        bytes.then(
            nullptr,
            [reply](const QByteArray& text) {
                if (auto record = json::read<Reply>(text))
                    reply.resolve(std::move(*record));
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
    void settle(const Promise<QByteArray>& promise, const http::Response& response) const;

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
