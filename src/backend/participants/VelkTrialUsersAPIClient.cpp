/*
 * Turns each operation on a trial's participants into one HTTP request. The methods follow the
 * same path: ApiCall is given the verb and a path whose {} are filled with the arguments, optional
 * steps add the token, body and log lines, and send() returns the promise of the typed reply.
 * Nothing is kept between calls, so the methods need no order among themselves. Registering a new
 * person and refusing an invitation are the two calls made without a token.
 */
#include "backend/participants/VelkTrialUsersAPIClient.h"

#include "backend/call/ApiCall.h"
#include "frame/core/VelkLocalizationManager.h"

namespace velk {

using enum HttpMethod;

namespace {

// The label and the trial id are joined in at once, while {platform} and {body} stay in the text
// as placeholders. For label "_GetTrialTeams" and trial 42 the second line reads
// "VelkTrialUsersAPIClient - _GetTrialTeams / trialId=42".
LogLines trialLog(const QString& label, const QString& trialId)
{
    const QString origin = "VelkTrialUsersAPIClient - " + label;
    return LogLines::replyOf(origin).sending(
        {origin + " / Platform={platform}", origin + " / trialId=" + trialId, "Json Body={body}"});
}

LogLines changeLog(const QString& label)
{
    return LogLines::usual(label).sending({label + " : stringBody = {body}"});
}

} // namespace

// A read without a body, so the JSON header is left off; the next three reads do the same.
Promise<VelkTrialUsersResponse3> VelkTrialUsersAPIClient::GetTrialUsers(const QString& accessToken,
                                                                        const QString& trialId)
{
    return ApiCall(GET, "/trials/users/{}", trialId)
        .token(accessToken)
        .noJsonHeader()
        .log(trialLog("_GetTrialUsers", trialId))
        .send();
}

Promise<VelkTrialAndPreUsersResponse3>
VelkTrialUsersAPIClient::GetTrialAndPreUsers(const QString& accessToken, const QString& trialId)
{
    return ApiCall(GET, "/trials/{}/users/forResults", trialId)
        .token(accessToken)
        .noJsonHeader()
        .log(trialLog("_GetTrialAndPreUsers", trialId))
        .send();
}

Promise<VelkTrialUsersByNumberResponse>
VelkTrialUsersAPIClient::GetTrialUsersByNumber(const QString& accessToken, const QString& trialId,
                                               const QString& number)
{
    // The arguments fill the {} from left to right: trial 7 and number 12 give
    // /trials/user?TrialId=7&Number=12.
    return ApiCall(GET, "/trials/user?TrialId={}&Number={}", trialId, number)
        .token(accessToken)
        .noJsonHeader()
        .log(trialLog("_GetTrialUsersByNumber", trialId))
        .send();
}

Promise<VelkTrialUsersResponse4> VelkTrialUsersAPIClient::GetTrialTeams(const QString& accessToken,
                                                                        const QString& trialId)
{
    return ApiCall(GET, "/trials/teams/{}", trialId)
        .token(accessToken)
        .noJsonHeader()
        .log(trialLog("_GetTrialTeams", trialId))
        .send();
}

Promise<VelkUserResults2Response>
VelkTrialUsersAPIClient::PostTrialResults(const QString& accessToken, const QString& trialId,
                                          const VelkTrialUserScoreBody& scores)
{
    // PATCH in spite of the method's name. The same request serves for asking and for saving;
    // scores.change_results tells them apart.
    return ApiCall(PATCH, "/trials/results/{}", trialId)
        .token(accessToken)
        .body(scores)
        .log(changeLog("_PostTrialResults"))
        .send();
}

Promise<VelkTrialUsersResponse2>
VelkTrialUsersAPIClient::SetTrialUsers(const QString& accessToken, const QString& trialId,
                                       const VelkTrialUserListBody& trialUserList)
{
    return ApiCall(POST, "/trials/users/{}", trialId)
        .token(accessToken)
        .body(trialUserList)
        .log(trialLog("_SetTrialUsers", trialId))
        .send();
}

Promise<VelkDeleteTrialUsersResponse>
VelkTrialUsersAPIClient::DeleteTrialUsers(const QString& accessToken, const QString& trialId,
                                          const QList<VelkTrialUserBody>& trialUserList)
{
    // Just the first id goes into the hand-built JSON array: a list with ids a and b sends [{"id":
    // "a"}]. The isEmpty() test is needed because first() must not be called on an empty list; in
    // that case the request still goes out, with an empty body.
    const QByteArray body = trialUserList.isEmpty()
                                ? QByteArray()
                                : R"([{"id": )" + json::quoted(trialUserList.first().id) + "}]";
    return ApiCall(DELETE, "/trials/users/{}", trialId)
        .token(accessToken)
        .rawBody(body)
        .log(trialLog("_DeleteTrialUsers", trialId))
        .send();
}

Promise<VelkEmptyResponse>
VelkTrialUsersAPIClient::SendTrialResultsTemplateFile(const QString& accessToken, const QString& trialId,
                                                      const VelkTrialResultTemplateFileBody& sendTo)
{
    return ApiCall(POST, "/trials/results/file/template/{}", trialId)
        .token(accessToken)
        .body(sendTo)
        .log(changeLog("_SendTrialResultsTemplateFile"))
        .send();
}

Promise<VelkEmptyResponse> VelkTrialUsersAPIClient::SetTrialUserVerified(const QString& accessToken,
                                                                         const QString& trialUserId,
                                                                         bool verified)
{
    // The id in the path is a trial user's, not a trial's, so trialLog(), which prints a trial id,
    // does not fit.
    return ApiCall(PATCH, "/trials/users/verify/{}", trialUserId)
        .token(accessToken)
        .body(VelkTrialUserVerifiedBody{verified})
        .log(changeLog("_SetTrialUserVerified"))
        .send();
}

Promise<VelkRegisterTrialParticipantResponse2>
VelkTrialUsersAPIClient::RegisterTrialParticipant(const QString& trialId, VelkTrialUserBody2 trialUser)
{
    // trialUser is taken by value, so this can be set without touching the caller's copy; a locale
    // filled in by the caller is overwritten.
    trialUser.locale = VelkLocalizationManager::Instance().GetCurrentLocale();
    return ApiCall(POST, "/users/register/{}", trialId)
        .body(trialUser)
        .log(trialLog("_RegisterTrialParticipant", trialId))
        .send();
}

Promise<VelkTrialUsersMeResponse>
VelkTrialUsersAPIClient::SetTrialUsersMe(const QString& accessToken, const QString& trialId,
                                         const VelkTrialUserMeBody& trialUserMe)
{
    return ApiCall(POST, "/trials/users/me/{}", trialId)
        .token(accessToken)
        .body(trialUserMe)
        .log(trialLog("_SetTrialUsersMe", trialId))
        .send();
}

Promise<VelkEmptyResponse> VelkTrialUsersAPIClient::DeleteTrialUsersMe(const QString& accessToken,
                                                                       const QString& trialId)
{
    return ApiCall(DELETE, "/trials/users/me/{}", trialId)
        .token(accessToken)
        .log(trialLog("_DeleteTrialUsersMe", trialId))
        .send();
}

Promise<VelkUpdateTrialUsersResponse>
VelkTrialUsersAPIClient::UpdateMeTrialUser(const QString& accessToken, const QString& trialId,
                                           const VelkTrialUserUpdateMeBody& trialUserMe)
{
    // The reply is the registration, VelkTrialUsersData3, whereas SetTrialUsersMe() answers with
    // the account.
    return ApiCall(PATCH, "/trials/users/update/me/{}", trialId)
        .token(accessToken)
        .body(trialUserMe)
        .log(trialLog("_UpdateMeTrialUser", trialId))
        .send();
}

Promise<VelkLatestTrialInvitationResponse>
VelkTrialUsersAPIClient::GetLatestTrialInvitation(const QString& accessToken)
{
    // There is no id to pass in: the token alone says whose invitation is wanted.
    return ApiCall(GET, "/users/me/invitations").token(accessToken).send();
}

Promise<VelkEmptyResponse> VelkTrialUsersAPIClient::UnregisterForTrial(const QString& preTrialUserId)
{
    // Carries neither token nor body; the id in the path is all that says which invitation is
    // refused.
    return ApiCall(POST, "/trials/preusers/{}/unregister", preTrialUserId).send();
}

} // namespace velk
