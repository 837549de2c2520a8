/*
 * Posts a Facebook code to one of three paths. Signing in and signing up send it with the client
 * credentials and expect tokens back; linking sends it alone, under the access token of the
 * signed-in user, and expects no payload.
 */
#include "backend/signin/VelkFacebookAPIClient.h"

#include "backend/call/ApiCall.h"
#include "frame/core/VelkParameters.h"

namespace velk {

using enum HttpMethod;

namespace {

// With the label "A", a reply of status 400 gives the lines "A responseCode=400" and "A
// response=", the latter followed by the reply.
LogLines signInLog(const QString& label)
{
    return LogLines()
        .ok({label + " Json={reply}"})
        .badStatus({label + " responseCode={status}", label + " response={reply}"})
        .noAnswer({label + " error={error}"});
}

} // namespace

Promise<VelkConnectionResponse> VelkFacebookAPIClient::LoginWithFacebook(const QString& facebook_code)
{
    // Password sign-in posts to the same path, so grant_type "Facebook" is what sets this request
    // apart.
    const VelkFacebookBody body{facebook_code, "Facebook", VelkParameters::ClientId,
                                VelkParameters::ClientSecret};
    return ApiCall(POST, "/users/login").body(body).log(signInLog("_LoginWithFacebook")).send();
}

Promise<VelkEmptyResponse> VelkFacebookAPIClient::PostAssociateFacebookAccount(const QString& accessToken,
                                                                               const QString& facebook_code)
{
    // The empty list given to noAnswer() replaces the line set by signInLog, so this request has
    // no line of its own for a missing answer.
    return ApiCall(POST, "/users/me/facebook")
        .token(accessToken)
        .body(VelkFacebookAssociateAccountBody{facebook_code})
        .log(signInLog("_PostAssociateFacebookAccount").noAnswer({}))
        .send();
}

Promise<VelkConnectionResponse> VelkFacebookAPIClient::RegisterWithFacebook(const QString& facebook_code)
{
    const VelkFacebookRegisterBody body{facebook_code, VelkParameters::ClientId,
                                        VelkParameters::ClientSecret};
    return ApiCall(POST, "/users/register").body(body).log(signInLog("_RegisterWithFacebook")).send();
}

} // namespace velk
