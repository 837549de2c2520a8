#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace velk {

enum class HttpMethod { GET, POST, PATCH, PUT, DELETE, HEAD, OPTIONS, TRACE, CONNECT };

namespace http {

const char* nameOf(HttpMethod method);

/// Percent-encodes `value` so that it stays one path segment or one query value, "." and ".." included.
QString escaped(const QString& value);

struct Header {
    QByteArray name;
    QByteArray value;
};

struct Request {
    /// A plain GET, or HEAD, of an address that may be typed loosely and may redirect.
    static Request forFile(const QString& url, HttpMethod method = HttpMethod::GET);

    HttpMethod method = HttpMethod::GET;
    QByteArray url;        ///< Already encoded, and sent as it is. Only http and https are allowed.
    QList<Header> headers; ///< Nothing is added to them but "Host" and "Content-Length".
    std::optional<QByteArray> body;
    std::chrono::milliseconds timeout = std::chrono::seconds(90);
    bool followRedirects = false; ///< Ignored when there are headers, which may hold a token.
};

struct Response {
    bool answered() const { return status != 0; }
    bool ok() const { return status == 200; }

    int status = 0; ///< 0 when no whole answer came.
    QByteArray body;
    QString error; ///< Empty when ok.
    std::optional<qint64> contentLength;
};

/// The values of `Response::error` when no answer came.
inline constexpr QStringView NoConnectionError = u"No Internet Connection";
inline constexpr QStringView UnknownHostError = u"Cannot resolve destination host";
inline constexpr QStringView UnknownError = u"Unknown Error";

} // namespace http
} // namespace velk
