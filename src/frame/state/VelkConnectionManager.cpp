#include "frame/state/VelkConnectionManager.h"

#include "backend/call/AccessTokenSource.h"
#include "backend/call/VelkConnectionException.h"
#include "backend/signin/VelkConnectionAPIClient.h"
#include "backend/users/VelkUserApiClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Clock.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Log.h"

namespace velk {
namespace {

struct HeldToken : AccessTokenSource {
    QString AccessToken() override { return accessToken(); }
};

/// Keeps an absurd `expires_in` from overflowing the date.
constexpr quint64 longestValidity = 10ULL * 365 * 24 * 3600;

} // namespace

void VelkConnectionManager::VelkAwake()
{
    provide<AccessTokenSource>(std::make_shared<HeldToken>());
}

QString VelkConnectionManager::AccessToken()
{
    if (_AccessToken.isEmpty() || _IsAccessTokenExpired())
        refresh();
    return _AccessToken;
}

void VelkConnectionManager::refresh()
{
    m_lostRefresh.reset();
    const auto report = [this](const Failure& failure) {
        // An unreadable reply, such as a portal's page, is no answer: the token may still be good, and the
        // start must wait behind the retry rather than on its spinner.
        const Failure error =
            failure.as<VelkConnectionException>() ? failure : VelkConnectionException(failure.message(), 0);
        if (isConnectionLost(error))
            m_lostRefresh = error;
        reportFailure(error, this, "AccessToken");
    };
    const auto store = [this, report](const VelkConnectionResponse& reply) {
        // A refusal in a 200 reply ends the session like one with an error status.
        if (!reply.is_success || !StoreTokens(reply.data))
            report(VelkConnectionException(reply.error_code, 200, VelkConnectionException::SignInClient,
                                           "_Refresh"));
    };
    VelkConnectionAPIClient::Instance().Refresh(_GetRefreshToken()).then(this, store, report);
}

bool VelkConnectionManager::StoreTokens(const VelkConnectionData& connectionData)
{
    if (connectionData.access_token.isEmpty())
        return false;
    _AccessToken = connectionData.access_token;
    _ExpirationDate =
        service<Clock>().nowUtc().addSecs(std::min<quint64>(connectionData.expires_in, longestValidity));

    VelkConnectionAPIClient::Instance().UpdateUserPlatform(_AccessToken, VelkParameters::Start().Platform);
    VelkUserApiClient::Instance().GetParameterValue(_AccessToken, "client_version");

    const QString stored = service<DataFolder>().readValue(VelkParameters::RefreshTokenFileName);
    if (!connectionData.refresh_token.isEmpty() && connectionData.refresh_token != stored)
        _StoreRefreshToken(connectionData.refresh_token);
    return true;
}

void VelkConnectionManager::forgetTokens()
{
    _AccessToken.clear();
    _ExpirationDate = {};
    service<DataFolder>().removeSoon(VelkParameters::RefreshTokenFileName);
}

bool VelkConnectionManager::_IsAccessTokenExpired() const
{
    return service<Clock>().nowUtc().secsTo(_ExpirationDate) <= VelkParameters::TokenExpirationMargin;
}

QString VelkConnectionManager::_GetRefreshToken() const
{
    const auto& folder = service<DataFolder>();
    const QString token = folder.readValue(VelkParameters::RefreshTokenFileName);
    if (token.isNull()) {
        log::info(QString("VelkConnectionManager ERROR | Couldn't read refresh token file, message : ") +
                  (folder.exists(VelkParameters::RefreshTokenFileName) ? "unreadable" : "no such file"));
    }
    return token;
}

void VelkConnectionManager::_StoreRefreshToken(const QString& refreshToken)
{
    // Beside the main thread, in order with its removal at sign-out: its sync takes longer than a frame.
    service<DataFolder>().writeValueSoon(VelkParameters::RefreshTokenFileName, refreshToken,
                                         DataFolder::Access::OwnerOnly);
}

QString accessToken()
{
    return VelkConnectionManager::Instance().AccessToken();
}

} // namespace velk
