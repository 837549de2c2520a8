#pragma once

#include "frame/core/SingletonClass.h"
#include "platform/async/Failure.h"

#include <QDateTime>

#include <optional>

namespace velk {

struct VelkConnectionData;

/// Holds the sign-in tokens: the access token in memory, the refresh token in a file.
class VelkConnectionManager : public SingletonClass<VelkConnectionManager> {
public:
    /// The token for the next request. When it is about to expire it is refreshed first, which blocks, and
    /// which signs the user out if the back end refuses. Without a network it stays the one it was.
    QString AccessToken();
    /// False, with nothing stored, when there is no access token in `connectionData`.
    bool StoreTokens(const VelkConnectionData& connectionData);
    /// For sign-out: drops both tokens.
    void forgetTokens();
    /// Why the last refresh got no answer; none once one has succeeded.
    const std::optional<Failure>& lostRefresh() const { return m_lostRefresh; }

    bool _IsAccessTokenExpired() const;
    QString _GetRefreshToken() const;

protected:
    void VelkAwake() override;

private:
    void refresh();
    void _StoreRefreshToken(const QString& refreshToken);

    QString _AccessToken;
    QDateTime _ExpirationDate;
    std::optional<Failure> m_lostRefresh;
};

/// Short for `VelkConnectionManager::Instance().AccessToken()`.
QString accessToken();

} // namespace velk
