/*
 * Builds one request to the back end, sends it and turns the response into a settled promise. The
 * chained setters only fill in fields; `send` logs the request, collects the headers and passes it
 * to the HTTP client. A response goes through the worker, where a successful body can be read into
 * a record, and then to `settle`, which resolves or rejects. The caller and the pending callbacks
 * share the promise and the reader slot of one `Answer`.
 */
#include "backend/call/ApiCall.h"

#include "backend/call/VelkConnectionException.h"
#include "frame/core/VelkParameters.h"
#include "platform/async/Worker.h"
#include "platform/device/Random.h"
#include "platform/http/Client.h"
#include "platform/service/Service.h"

namespace velk {
namespace {

// Letters and digits only, so the boundary needs no quotes in the Content-Type header.
QByteArray randomBoundary()
{
    constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QByteArray boundary(40, Qt::Uninitialized);
    for (char& character : boundary)
        character = alphabet[service<Random>().below(alphabet.size())];
    return boundary;
}

QString platformName()
{
    const VelkParameters* parameters = VelkParameters::instance();
    return parameters ? parameters->Platform : QString();
}

} // namespace

QString detail::pathValue(const QString& text)
{
    return http::escaped(text);
}

QString detail::pathValue(int number)
{
    return QString::number(number);
}

// Each value takes the first "{}" still left: "/a/{}/b/{}" with 7 and x becomes "/a/7/b/{}", then
// "/a/7/b/x". There must be as many values as "{}" marks, which only a debug build checks.
QString detail::fillPath(const QString& pattern, const QStringList& values)
{
    Q_ASSERT(pattern.count("{}") == values.size());
    QString path = pattern;
    for (const QString& value : values)
        path.replace(path.indexOf("{}"), 2, value);
    return path;
}

QString detail::baseUrl()
{
    return VelkParameters::API_URL();
}

// The URL is set after construction, so neither the base URL nor `fillPath` touches it.
ApiCall ApiCall::toUrl(HttpMethod method, const QString& url)
{
    ApiCall call(method, "");
    call.m_url = url;
    return call;
}

ApiCall& ApiCall::token(const QString& accessToken)
{
    m_token = accessToken;
    return *this;
}

ApiCall& ApiCall::noJsonHeader()
{
    m_contentType.clear();
    return *this;
}

ApiCall& ApiCall::platformHeader(bool sent)
{
    m_platformHeader = sent;
    return *this;
}

ApiCall& ApiCall::rawBody(const QByteArray& text)
{
    m_body = text;
    return *this;
}

// This replaces the content type and body and turns the platform header off, so a caller that
// wants that header must ask for it after this call.
ApiCall& ApiCall::picture(const QByteArray& bytes, const QByteArray& fileName, const QByteArray& type)
{
    const QByteArray boundary = randomBoundary();
    const QByteArray delimiter = "\r\n--" + boundary;
    QByteArray form = delimiter + "\r\n";
    form += "Content-Disposition: form-data; name=\"file\"; filename=\"" + fileName + "\"\r\n";
    form += "Content-Type: " + type + "\r\n\r\n";
    form += bytes;
    // The back end expects the closing delimiter twice, and reads the second as the form's epilogue.
    form += delimiter + "--\r\n" + delimiter + "--";

    m_contentType = "multipart/form-data; boundary=" + boundary;
    m_emptyPicture = bytes.isEmpty();
    return rawBody(form).platformHeader(false);
}

ApiCall& ApiCall::blocking()
{
    m_blocking = true;
    return *this;
}

ApiCall& ApiCall::plainTransportError()
{
    m_plainTransportError = true;
    return *this;
}

ApiCall& ApiCall::asTokenRefresh()
{
    m_tokenRefresh = true;
    return *this;
}

ApiCall& ApiCall::log(LogLines lines)
{
    m_log = std::move(lines);
    return *this;
}

Answer ApiCall::send() const
{
    // `picture` returns the call for chaining and cannot fail itself, so an empty picture is
    // rejected here, before anything is logged or sent.
    if (m_emptyPicture)
        return {Promise<Body>::rejected(Error("The picture is empty."))};

    m_log.writeRequest(m_body.value_or(QByteArray()), platformName());
    const http::Request request{
        .method = m_method, .url = m_url.toUtf8(), .headers = headers(), .body = m_body};
    const Answer answer;
    if (m_blocking) {
        // No reader is passed on: the caller converts the `Answer` only after this returns, and
        // the conversion then reads the bytes itself.
        settle(answer, service<http::Client>().sendAndWait(request), {});
        return answer;
    }
    // Every answer takes the replies' queue, read or not, so that none overtakes one being read.
    service<http::Client>().send(request).then(
        nullptr, [call = *this, answer](const http::Response& response) {
            // The reader is looked up now because the conversion to a record promise sets it after
            // `send` has returned. An unsuccessful response gets none, so its body stays text for
            // `settle`.
            const BodyReader reader = response.ok() ? *answer.reader : nullptr;
            detail::runOnWorker([reader, bytes = response.body] { return reader ? reader(bytes) : nullptr; },
                                [call, answer, response, reader](const detail::Made& read) {
                                    call.settle(answer, response, {read, reader});
                                },
                                detail::Lane::Replies);
        });
    return answer;
}

QList<http::Header> ApiCall::headers() const
{
    QList<http::Header> headers;
    if (m_token) {
        headers.append(http::Header{"Authorization", "Bearer " + m_token->toUtf8()});
        headers.append(http::Header{"X-AuthenticationType", "AccessToken"});
    }
    if (!m_contentType.isEmpty())
        headers.append(http::Header{"Content-Type", m_contentType});
    if (m_platformHeader && VelkParameters::instance())
        headers.append(http::Header{"X-Platform", platformName().toUtf8()});
    return headers;
}

// The order of the tests matters. A 401 to a token refresh becomes the sign-in exception, while a
// 401 to any other call becomes an Error holding the body, from which `errorMessageOf` can read
// the code. With no answer, the call's own setting chooses between NoAnswer and
// VelkConnectionException.
void ApiCall::settle(const Answer& answer, const http::Response& response, Read read) const
{
    using Exception = VelkConnectionException;
    m_log.writeResponse(response);
    if (response.ok())
        answer.body.resolve({response.body, std::move(read.made), read.by});
    else if (response.answered() && m_tokenRefresh)
        answer.body.reject(Exception(response.error, response.status, Exception::SignInClient, "_Refresh"));
    else if (response.answered())
        answer.body.reject(Error(QString::fromUtf8(response.body)));
    else if (m_plainTransportError)
        answer.body.reject(NoAnswer(response.error));
    else
        answer.body.reject(Exception(response.error, response.status));
}

} // namespace velk
