#pragma once

#include "backend/call/Refusal.h"
#include "backend/call/VelkConnectionException.h"
#include "backend/signin/SignInRecords.h"
#include "frame/core/SingletonClass.h"

namespace velk {

/// Signs in and refreshes tokens. It logs nothing: every body holds a secret.
class VelkConnectionAPIClient : public SingletonClass<VelkConnectionAPIClient> {
public:
    Promise<VelkConnectionResponse> LoginWithEmailPassword(const QString& email, const QString& password);
    /// Without an answer, fails with a plain Error whose message is the transport's.
    Promise<VelkConnectionResponse> LoginWithCode(const QString& lastPhoneDigits, const QString& code);
    /// Blocks. An error status gives the VelkConnectionException that signs the user out.
    Promise<VelkConnectionResponse> Refresh(const QString& refreshToken);
    Promise<VelkEmptyResponse> UpdateUserPlatform(const QString& accessToken, const QString& platform);
    void deleteRefreshTokenFile();
};

} // namespace velk
