/*
 * Performs the sign-in, token refresh and platform requests. Both ways of signing in build a
 * VelkConnectionBody and go through login(), which adds the client credentials but leaves the
 * sending to them, so each can still set its own options. Refreshing has its own body and blocks
 * the caller until the request is over.
 */
#include "backend/signin/VelkConnectionAPIClient.h"

#include "backend/call/ApiCall.h"
#include "frame/core/VelkParameters.h"
#include "platform/device/DataFolder.h"

namespace velk {

using enum HttpMethod;

namespace {

// Takes its body by value, so that adding the credentials never touches the caller's record, which
// is const in LoginWithCode.
ApiCall login(VelkConnectionBody body)
{
    body.client_id = VelkParameters::ClientId;
    body.client_secret = VelkParameters::ClientSecret;
    return ApiCall(POST, "/users/login").body(body);
}

} // namespace

Promise<VelkConnectionResponse> VelkConnectionAPIClient::LoginWithEmailPassword(const QString& email,
                                                                                const QString& password)
{
    return login({.email = email, .password = password, .grant_type = "Password"}).send();
}

Promise<VelkConnectionResponse> VelkConnectionAPIClient::LoginWithCode(const QString& lastPhoneDigits,
                                                                       const QString& code)
{
    const VelkConnectionBody body{.identification_code = code,
                                  .last_phone_number_digits = lastPhoneDigits,
                                  .grant_type = "IdentificationCode"};
    return login(body).plainTransportError().send();
}

Promise<VelkConnectionResponse> VelkConnectionAPIClient::Refresh(const QString& refreshToken)
{
    const VelkRefreshBody body{refreshToken, VelkParameters::ClientId, VelkParameters::ClientSecret};
    // The mark as a token refresh is what makes an error status end in the exception that signs
    // the user out.
    return ApiCall(POST, "/users/refresh").body(body).blocking().asTokenRefresh().send();
}

Promise<VelkEmptyResponse> VelkConnectionAPIClient::UpdateUserPlatform(const QString& accessToken,
                                                                       const QString& platform)
{
    // The token goes into the body as well as to token().
    const VelkUpdatePlatformBody body{accessToken, platform};
    return ApiCall(POST, "/users/me/platform").token(accessToken).body(body).send();
}

void VelkConnectionAPIClient::deleteRefreshTokenFile()
{
    service<DataFolder>().removeSoon(VelkParameters::RefreshTokenFileName);
}

} // namespace velk
