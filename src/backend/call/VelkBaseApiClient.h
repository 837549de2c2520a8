#pragma once

#include "backend/call/AccessTokenSource.h"
#include "backend/call/ApiCall.h"
#include "backend/call/VelkServerResponse.h"
#include "frame/core/SingletonClass.h"

namespace velk {

namespace detail {

/// The part of the generic frame that depends on no type.
struct GenericCall {
    QString host;
    QString url;
    HttpMethod method;
    QString accessToken;
    QString callerName;
    bool callAsync;

    Answer sendJson(const std::optional<QByteArray>& body) const;
    Answer sendPicture(const QByteArray& picture) const;
    Answer fetchBytes() const;
};

} // namespace detail

/// Base of the clients that declare an operation by verb, path and caller name. `url` is relative to `Host`
/// and already encoded (see `apiPath`); an empty token sends no token headers.
template <class TClient>
class VelkBaseApiClient : public SingletonClass<TClient> {
public:
    template <class TResponse = json::Unread>
    Promise<VelkServerResponseGeneric<TResponse>> Call(const QString& url, HttpMethod method,
                                                       const QString& accessToken, const QString& callerName,
                                                       bool callAsync = true)
    {
        return detail::GenericCall{Host(), url, method, accessToken, callerName, callAsync}.sendJson({});
    }

    template <class TResponse = json::Unread, json::Record TBody>
    Promise<VelkServerResponseGeneric<TResponse>> Call(const QString& url, HttpMethod method,
                                                       const TBody& body, const QString& accessToken,
                                                       const QString& callerName, bool callAsync = true)
    {
        return detail::GenericCall{Host(), url, method, accessToken, callerName, callAsync}.sendJson(
            json::write(body));
    }

    template <class TResponse>
    Promise<VelkServerResponseGeneric<TResponse>>
    CallWithBytePayload(const QString& url, HttpMethod method, const QByteArray& body,
                        const QString& accessToken, const QString& callerName, bool callAsync = true)
    {
        return detail::GenericCall{Host(), url, method, accessToken, callerName, callAsync}.sendPicture(body);
    }

    /// With an empty `Host`, `url` is the whole address.
    Promise<QByteArray> CallWithByteResponse(const QString& url, HttpMethod method,
                                             const QString& accessToken, const QString& callerName,
                                             bool callAsync = true)
    {
        return detail::GenericCall{Host(), url, method, accessToken, callerName, callAsync}.fetchBytes();
    }

protected:
    virtual QString Host() const { return detail::baseUrl(); }

    static QString currentToken() { return service<AccessTokenSource>().AccessToken(); }
};

} // namespace velk
