/*
 * Sends three registration requests, each as an ApiCall chain that ends in send() and turns into a
 * typed promise. Sign-up carries the app's client credentials and no token, while pre-registration
 * and the search run under the caller's access token. Pre-registration alone checks the content of
 * the reply before its promise succeeds.
 */
#include "backend/registration/VelkInscriptionAPIClient.h"

#include "backend/call/ApiCall.h"
#include "frame/core/VelkLocalizationManager.h"
#include "frame/core/VelkParameters.h"

namespace velk {

using enum HttpMethod;

Promise<VelkConnectionResponse>
VelkInscriptionAPIClient::Register(const QString& firstName, const QString& lastName, const QString& email,
                                   const QString& phoneNumber, const QString& password,
                                   const QString& resultCode)
{
    // Client credentials and locale are added here, so callers pass only the person's details and
    // the result code. The locale is the one in use at the moment of the call.
    const VelkInscriptionBody body{.first_name = firstName,
                                   .last_name = lastName,
                                   .email = email,
                                   .phone_number = phoneNumber,
                                   .password = password,
                                   .client_id = VelkParameters::ClientId,
                                   .client_secret = VelkParameters::ClientSecret,
                                   .result_code = resultCode,
                                   .locale = VelkLocalizationManager::Instance().GetCurrentLocale()};
    return ApiCall(POST, "/users/register").body(body).plainTransportError().send();
}

Promise<VelkInscriptionResponse> VelkInscriptionAPIClient::PreRegister(const QString& accessToken,
                                                                       const VelkPreRegisterBody& prb)
{
    const Promise<VelkInscriptionResponse> reply =
        ApiCall(POST, "/users/preregister/json").token(accessToken).body(prb).plainTransportError().send();
    // An answer can arrive without error and still name nobody: with data.id empty the test gives
    // false, and the caller gets a Refusal instead of a record without id.
    return accepted(reply, [](const VelkInscriptionResponse& answer) { return !answer.data.id.isEmpty(); });
}

Promise<VelkPreUsersResponse> VelkInscriptionAPIClient::SearchPreUser(const QString& accessToken,
                                                                      const PreUserSearchBody& preUserSearch,
                                                                      const QString& trialId)
{
    return ApiCall(POST, "/trials/preusers/search/{}", trialId)
        .token(accessToken)
        .body(preUserSearch)
        .log(LogLines::usual("_SearchPreUser"))
        .send();
}

} // namespace velk
