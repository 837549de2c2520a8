/*
 * Sets up one libcurl easy handle from a Request, collects the body as it arrives and turns the
 * outcome into a Response. The constructor joins the multi handle last, when all options are set,
 * and the destructor leaves it first. In between, the engine drives the transfer and calls
 * response() once libcurl reports the end.
 */
#include "platform/http/curl/Transfer.h"

#include <QUrl>

namespace velk::http {
namespace {

// 256 MiB, or 268435456 bytes.
constexpr qsizetype MaxAnswerBytes = 256 << 20;
constexpr long ConnectSeconds = 10;
constexpr long SilenceSeconds = 30;
constexpr long MaxRedirects = 5;

// Whatever has no text of its own, a timeout included, becomes UnknownError.
QStringView errorText(CURLcode result)
{
    switch (result) {
    case CURLE_COULDNT_CONNECT:
        return NoConnectionError;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return UnknownHostError;
    default:
        return UnknownError;
    }
}

bool isLoopback(const QByteArray& url)
{
    const QString host = QUrl::fromEncoded(url).host();
    return host == u"localhost" || host == u"127.0.0.1" || host == u"::1";
}

} // namespace

// libcurl doesn't copy the body given as CURLOPT_POSTFIELDS, so the request is kept as a member
// for as long as the handle lives.
Transfer::Transfer(CURLM* multi, Request request) : m_multi(multi), m_request(std::move(request))
{
    curl_easy_setopt(m_handle, CURLOPT_URL, m_request.url.constData());
    // Otherwise libcurl would resolve "/./" and "/../" itself and change the address.
    curl_easy_setopt(m_handle, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
    if (isLoopback(m_request.url))
        curl_easy_setopt(m_handle, CURLOPT_PROXY, "");
    setLimits();
    setMethodAndBody();
    setHeaders();
    curl_multi_add_handle(m_multi, m_handle);
}

// The handle must leave the multi handle before its cleanup, and the header list is freed only
// when no handle refers to it any more.
Transfer::~Transfer()
{
    curl_multi_remove_handle(m_multi, m_handle);
    curl_easy_cleanup(m_handle);
    curl_slist_free_all(m_headers);
}

void Transfer::setLimits()
{
    curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_handle, CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.timeout.count()));
    curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
    // Gives up after 30 seconds at less than one byte per second, even if the request's own
    // timeout, such as the five minutes of forFile(), is far from over.
    curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_TIME, SilenceSeconds);
    // Otherwise giving up would still wait for a name look-up that hangs.
    curl_easy_setopt(m_handle, CURLOPT_QUICK_EXIT, 1L);

    // With headers set, a redirect is not followed, and its 3xx status comes back as the answer.
    if (m_request.followRedirects && m_request.headers.isEmpty()) {
        // A request that began with https may not be redirected to plain http.
        const bool secure = m_request.url.toLower().startsWith("https:");
        curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_handle, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    }
}

void Transfer::setMethodAndBody()
{
    using enum HttpMethod;
    const HttpMethod method = m_request.method;
    if (m_request.body || method == POST || method == PATCH || method == PUT) {
        const QByteArrayView body = m_request.body ? QByteArrayView(*m_request.body) : QByteArrayView();
        // The explicit size lets a body contain zero bytes. For an empty one the pointer below
        // must still not be null, or libcurl would ask a read callback for the data.
        curl_easy_setopt(m_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(m_handle, CURLOPT_POSTFIELDS, body.isEmpty() ? "" : body.data());
    }

    if (method == HEAD) {
        curl_easy_setopt(m_handle, CURLOPT_NOBODY, 1L);
    } else if (method != GET) {
        // Setting a body makes libcurl send POST; this puts the real method, such as PATCH, in its
        // place.
        curl_easy_setopt(m_handle, CURLOPT_CUSTOMREQUEST, nameOf(method));
        // libcurl repeats a request whose reused connection dies, which must never happen to a change.
        curl_easy_setopt(m_handle, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(m_handle, CURLOPT_FORBID_REUSE, 1L);
    }
}

void Transfer::setHeaders()
{
    // A name without a value switches off the header that libcurl would add by itself.
    for (const char* unwanted : {"Accept:", "Expect:", "Content-Type:"})
        m_headers = curl_slist_append(m_headers, unwanted);
    for (const Header& header : m_request.headers) {
        QByteArray line = header.name + ": " + header.value;
        // Line breaks would start a header of their own: the value "a\r\nX: b" goes out as "aX:
        // b".
        line.removeIf([](char c) { return c == '\r' || c == '\n'; });
        m_headers = curl_slist_append(m_headers, line.constData());
    }
    curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
}

// libcurl passes 1 as the unnamed size, so `count` is in bytes. Any result other than `count`
// aborts the transfer, which response() then reports as UnknownError.
std::size_t Transfer::receive(char* bytes, std::size_t, std::size_t count, void* self)
{
    QByteArray& received = static_cast<Transfer*>(self)->m_received;
    received.append(bytes, static_cast<qsizetype>(count));
    return received.size() > MaxAnswerBytes ? CURL_WRITEFUNC_ERROR : count;
}

Response Transfer::response(CURLcode result) const
{
    // A body cut short is dropped and the status stays 0, so answered() is false.
    if (result != CURLE_OK)
        return {.error = errorText(result).toString()};

    long status = 0;
    curl_off_t length = -1;
    curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(m_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);

    Response response{.status = static_cast<int>(status), .body = m_received};
    // Only 200 is ok, so a 204 also gets an error text, "HTTP 204".
    if (!response.ok())
        response.error = QStringLiteral("HTTP %1").arg(status);
    // libcurl reports -1 for an unknown length, which leaves the member empty; a length of 0 is
    // kept.
    if (length >= 0)
        response.contentLength = length;
    return response;
}

} // namespace velk::http
