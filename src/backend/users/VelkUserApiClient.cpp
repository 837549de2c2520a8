/*
 * Sends the account requests: profile, email, password, picture and server settings. Methods pack
 * their arguments into a record from UserRecords.h where a body is needed, then build an ApiCall
 * and return its promise. Calls made before sign-in, such as the email check and the forgotten
 * password and code requests, carry no token.
 */
#include "backend/users/VelkUserApiClient.h"

#include "backend/call/ApiCall.h"

namespace velk {

using enum HttpMethod;

namespace {

// Sets only the success line; callers that need more chain it on, as GetEmailExist does.
LogLines replyLog()
{
    return LogLines().ok({"Json={reply}"});
}

} // namespace

Promise<VelkUserInfoResponse> VelkUserApiClient::GetUserData(const QString& accessToken)
{
    return ApiCall(GET, "/users/me")
        .token(accessToken)
        .noJsonHeader()
        .log(LogLines().ok({"_GetUserData Json={reply}"}))
        .send();
}

Promise<VelkUserInfoResponse>
VelkUserApiClient::PutUserData(const QString& accessToken, const QString& firstName, const QString& lastName,
                               const QString& phoneNumber, const QString& adressNumber,
                               const QString& adressStreet, const QString& adressZipCode,
                               const QString& adressCity, const QString& adressCountry)
{
    // Filled by position, so this order must match the members of VelkUserBody. The eight values
    // are always sent together: an argument left empty goes out as an empty string, not as
    // "unchanged".
    const VelkUserBody body{firstName,    lastName,      phoneNumber, adressNumber,
                            adressStreet, adressZipCode, adressCity,  adressCountry};
    return ApiCall(PUT, "/users/me").token(accessToken).body(body).send();
}

Promise<BareReply<VelkTrialUsersByNumberData>>
VelkUserApiClient::UpdateUserData(const QString& accessToken, const QString& id,
                                  const UpdateUserBody& userInfos)
{
    // Addresses the user by id instead of "me", so the account changed need not be the token's
    // own. The reply is trial user data, not the VelkUserData that PutUserData returns.
    return ApiCall(PUT, "/users/{}", id).token(accessToken).body(userInfos).send();
}

Promise<VelkEmptyResponse> VelkUserApiClient::PostUserEmailChange(const QString& accessToken,
                                                                  const QString& email)
{
    // Only the address is set; both send flags stay false and the phone number stays empty.
    const VelkUserEmailChangeBody body{.email = email};
    return ApiCall(POST, "/users/me/emailchange").token(accessToken).body(body).log(replyLog()).send();
}

Promise<VelkEmailResponse> VelkUserApiClient::GetEmailExist(const QString& email)
{
    // One pair of lines serves both a bad status and no answer, and both are logged at info level
    // rather than as errors.
    const QStringList failure{"request.responseCode={status}", "request.error={error}"};
    return ApiCall(GET, "/email_exists/{}", email)
        .noJsonHeader()
        .log(
            replyLog().sending({"email=" + email}).badStatus(failure, log::info).noAnswer(failure, log::info))
        .send();
}

Promise<VelkEmptyResponse> VelkUserApiClient::PostUserEmailChangeResend(const QString& accessToken)
{
    // There is no body: the address is not repeated, so the server has to know the pending change
    // from the token.
    return ApiCall(POST, "/users/me/emailchange/resend").token(accessToken).log(replyLog()).send();
}

Promise<VelkEmptyResponse> VelkUserApiClient::PatchUpdatePassword(const QString& accessToken,
                                                                  const QString& password,
                                                                  const QString& newPassword)
{
    // Designated initialisers must follow the declaration order, old password before new.
    const VelkUserPasswordChangeBody body{.old_password = password, .new_password = newPassword};
    return ApiCall(PATCH, "/users/me/password").token(accessToken).body(body).log(replyLog()).send();
}

Promise<VelkEmptyResponse> VelkUserApiClient::PostPasswordForgotten(const QString& email, bool sendByMail,
                                                                    bool sendBySms,
                                                                    const QString& phoneNumber)
{
    // The two flags are adjacent bools filled by position, so swapping them would compile and
    // silently exchange mail and SMS.
    const VelkUserEmailChangeBody body{email, sendByMail, sendBySms, phoneNumber};
    return ApiCall(POST, "/passwords/forgotten").body(body).log(replyLog()).send();
}

Promise<VelkEmptyResponse> VelkUserApiClient::PostCodeForgotten(const QString& email, bool sendByMail,
                                                                bool sendBySms, const QString& phoneNumber)
{
    // Same body as PostPasswordForgotten; only the route differs.
    const VelkUserEmailChangeBody body{email, sendByMail, sendBySms, phoneNumber};
    return ApiCall(POST, "/codes/forgotten").body(body).log(replyLog()).send();
}

Promise<QByteArray> VelkUserApiClient::GetUserPicture(const QString& accessToken)
{
    return ApiCall(GET, "/users/me/picture")
        .token(accessToken)
        .noJsonHeader()
        .log(LogLines::picture("_GetUserPicture"))
        .send();
}

Promise<VelkEmptyResponse> VelkUserApiClient::PostUserPicture(const QString& accessToken,
                                                              const QByteArray& photo)
{
    // The bad status line is raised to error level here, unlike in GetEmailExist.
    const LogLines lines =
        LogLines::upload("_PostUserPicture").badStatus({"_PostUserPicture : Response not Ok"}, log::error);
    // The file name and type are fixed whatever the bytes hold. Nothing here converts the photo,
    // so the caller should pass JPEG data.
    return ApiCall(POST, "/users/me/picture")
        .token(accessToken)
        .picture(photo, "profilePic.jpg", "image/jpg")
        .log(lines)
        .send();
}

Promise<VelkParameterResponse> VelkUserApiClient::GetParameterValue(const QString& accessToken,
                                                                    const QString& key)
{
    return ApiCall(GET, "/parameters/{}", key).token(accessToken).send();
}

Promise<GetUserByEmailResponse> VelkUserApiClient::GetUserByEmail(const QString& accessToken,
                                                                  const QString& email)
{
    // Needs a token and returns the person's record, whereas GetEmailExist needs none and returns
    // only whether the address is in use.
    return ApiCall(GET, "/users/search/{}", email).token(accessToken).noJsonHeader().send();
}

} // namespace velk
