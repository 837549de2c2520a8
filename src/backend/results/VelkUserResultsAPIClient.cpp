/*
 * Sends the requests on results for callers that bring their own access token. Reading, sharing
 * and deleting are plain chains that end in send(); changing a result also holds a turn of the
 * download gate while its request is under way. Only the two reads and the deletion set log lines,
 * built by resultLog.
 */
#include "backend/results/VelkUserResultsAPIClient.h"

#include "backend/call/ApiCall.h"
#include "backend/call/DownloadGate.h"

namespace velk {

using enum HttpMethod;

namespace {

// For an origin "A" the sending lines start with "A / Platform={platform}", where the braces stay
// as a placeholder, and moreLines follow in their order.
LogLines resultLog(const QString& origin, const QStringList& moreLines = {})
{
    return LogLines::replyOf(origin).sending(QStringList{origin + " / Platform={platform}"} + moreLines);
}

} // namespace

Promise<VelkUserResultsResponse> VelkUserResultsAPIClient::GetUserResults(const QString& accessToken)
{
    return ApiCall(GET, "/users/me/results")
        .token(accessToken)
        .noJsonHeader()
        .log(resultLog("VelkUserResultAPIClient - _GetUserResults"))
        .send();
}

Promise<VelkUpdateUserResultsResponse>
VelkUserResultsAPIClient::GetLatestUserResult(const QString& accessToken)
{
    return ApiCall(GET, "/users/me/results/new")
        .token(accessToken)
        .noJsonHeader()
        .log(resultLog("VelkUserResultAPIClient - _GetLatestUserResult"))
        .send();
}

Promise<VelkUpdateUserResultsResponse>
VelkUserResultsAPIClient::UpdateResult(const QString& accessToken, const QString& idToUpdate,
                                       const VelkUserResultUpdateBody& body)
{
    // The turn has to outlive this method, which may return before the answer is there. The shared
    // pointer lets the closure below keep it; a plain local would be destroyed at the return.
    const auto turn = std::make_shared<DownloadGate::Turn>(service<DownloadGate>().take());
    const Answer answer =
        ApiCall(PATCH, "/users/me/results/{}", idToUpdate).token(accessToken).body(body).send();
    const Promise<VelkUpdateUserResultsResponse> reply = answer;
    // Runs after success and failure alike. Releasing on success only would leave the gate held
    // after a failed update.
    answer.body.always(nullptr, [turn] { turn->release(); });
    return reply;
}

Promise<VelkLogSharedMediaResponse>
VelkUserResultsAPIClient::LogSharedResult(const QString& accessToken, const VelkLogSharedResultBody& body)
{
    return ApiCall(POST, "/users/results/sharing").token(accessToken).body(body).send();
}

Promise<VelkEmptyResponse> VelkUserResultsAPIClient::DeleteUserResult(const QString& accessToken,
                                                                      const QString& userResultId)
{
    return ApiCall(DELETE, "/users/me/results/{}", userResultId)
        .token(accessToken)
        .log(resultLog("VelkUserResultsAPIClient - _DeleteUserResult", {"userResultId" + userResultId}))
        .send();
}

} // namespace velk
