/*
 * Turns methods, text and loosely typed addresses into what goes on the wire.
 */
#include "platform/http/Message.h"

#include <array>

namespace velk::http {

const char* nameOf(HttpMethod method)
{
    // Indexed by the enum's value, so the order must match HttpMethod.
    constexpr std::array names{"GET",  "POST",    "PATCH", "PUT",    "DELETE",
                               "HEAD", "OPTIONS", "TRACE", "CONNECT"};
    return names.at(static_cast<std::size_t>(method));
}

QString escaped(const QString& value)
{
    // Dots normally stay unencoded, but a lone ".." would climb a path, so it becomes "%2E%2E".
    const bool isDotSegment = value == u"." || value == u"..";
    return QString::fromLatin1(value.toUtf8().toPercentEncoding({}, isDotSegment ? "." : ""));
}

Request Request::forFile(const QString& url, HttpMethod method)
{
    // Blanks and accents get encoded, while what is encoded already stays so.
    return {.method = method,
            .url = url.toUtf8().toPercentEncoding(":/?#[]@!$&'()*+,;=").replace("%25", "%"),
            .timeout = std::chrono::minutes(5),
            .followRedirects = true};
}

} // namespace velk::http
