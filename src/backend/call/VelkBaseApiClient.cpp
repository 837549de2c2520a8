/*
 * Turns an operation declared by host, path, verb and caller name into an `ApiCall`. `prepare`
 * sets what the three kinds of call share, and each then adds its own body or address.
 */
#include "backend/call/VelkBaseApiClient.h"

namespace velk::detail {
namespace {

ApiCall prepare(const GenericCall& generic, const QString& wholeUrl, const QStringList& requestLines)
{
    const QString tag = '(' + generic.callerName + ") ";
    ApiCall call = ApiCall::toUrl(generic.method, wholeUrl);
    if (!generic.accessToken.isEmpty())
        call.token(generic.accessToken);
    if (!generic.callAsync)
        call.blocking();
    return call.log(LogLines()
                        .sending(requestLines)
                        .ok({tag + "HTTP OK : {reply}"})
                        .badStatus({tag + "HTTP error {status} : {reply}"})
                        .noAnswer({tag + "NETWORK error: {error}"}, log::warning));
}

QString requestLine(const GenericCall& generic, const QString& url)
{
    return QString("(%1) HTTP %2 %3").arg(generic.callerName, http::nameOf(generic.method), url);
}

} // namespace

Answer GenericCall::sendJson(const std::optional<QByteArray>& body) const
{
    // The body suffix is added only with a body, because `LogLines` drops a line naming {body}
    // when it is empty.
    ApiCall call =
        prepare(*this, host + '/' + url, {requestLine(*this, url) + (body ? " with body {body}" : "")});
    if (body)
        call.rawBody(*body);
    // The caller name decides this: renaming that operation would stop a refused refresh from
    // signing the user out.
    if (callerName == "RefreshToken")
        call.asTokenRefresh();
    return call.send();
}

Answer GenericCall::sendPicture(const QByteArray& picture) const
{
    // `picture` turns the platform header off, so it is turned on again afterwards.
    return prepare(*this, host + '/' + url, {})
        .picture(picture, "image.png", "image/png")
        .platformHeader(true)
        .send();
}

Answer GenericCall::fetchBytes() const
{
    const QString wholeUrl = host.isEmpty() ? url : host + '/' + url;
    return prepare(*this, wholeUrl, {requestLine(*this, wholeUrl)}).send();
}

} // namespace velk::detail
