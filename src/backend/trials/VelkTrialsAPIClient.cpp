/*
 * Turns trial, picture, trophy and result-recovery calls into HTTP requests. A method fills an
 * ApiCall with verb and path, adds what the route needs (token, body, log lines), and returns the
 * promise from send(). The small helpers at the top keep log wording and the signed-in or
 * signed-out choice in one place. No state is kept between calls, so the caller passes the token
 * each time.
 */
#include "backend/trials/VelkTrialsAPIClient.h"

#include "backend/call/ApiCall.h"

namespace velk {

using enum HttpMethod;

namespace {

// "_GetTrials" becomes "VelkTrialsAPIClient - _GetTrials".
QString origin(const QString& label)
{
    return "VelkTrialsAPIClient - " + label;
}

// firstLines is taken by value, so appending changes only this copy, and the caller's lines come
// before the body and platform lines. The names in braces are plain text here; this function does
// not fill them.
LogLines searchLog(const QString& label, QStringList firstLines = {})
{
    return LogLines::usual(label)
        .sending(firstLines << origin(label) + " / stringBody={body}"
                            << origin(label) + " / Platform={platform}")
        .ok({origin(label) + " / json={reply}"})
        .noAnswer({label + " : something went wrong - error: {status} "});
}

// Starts from the picture preset and sets the lines for sending and for a bad status. The result
// is still a LogLines, so a caller can chain more onto it, as GetCatalogueTemplateTrophies does
// with ok().
LogLines assetLog(const QString& label, const QStringList& sending)
{
    return LogLines::picture(label).sending(sending).badStatus(
        {label + " : Response not Ok / responseCode={status}", "requestError: {error}"});
}

/// Signed out, the same search has another path and no token.
ApiCall search(const QString& accessToken, bool authentified, const QString& pathEnd)
{
    // pathEnd is glued on as is, so it must be empty or start with a slash. "/42" gives
    // "/trials/search/42" signed in and "/trials/42" signed out; an empty one gives
    // "/trials/search" or "/trials".
    return authentified ? ApiCall(POST, "/trials/search" + pathEnd).token(accessToken)
                        : ApiCall(POST, "/trials" + pathEnd);
}

} // namespace

Promise<VelkTrialsResponse> VelkTrialsAPIClient::GetTrials(const QString& accessToken,
                                                           const TrialsParameters& filter, bool authentified)
{
    return search(accessToken, authentified, "").body(filter).log(searchLog("_GetTrials")).send();
}

Promise<VelkTrialsResponse2> VelkTrialsAPIClient::GetTrialInfo(const QString& trialId)
{
    // GetChildsTrials uses this same path when signed out; only the verb, GET here and POST there,
    // separates one trial's details from a search below it.
    return ApiCall(GET, "/trials/{}", trialId).send();
}

Promise<VelkTrialsResponse> VelkTrialsAPIClient::GetChildsTrials(const QString& accessToken,
                                                                 const TrialsParameters& filter,
                                                                 const QString& trialId, bool authentified)
{
    // The id goes through apiPath first because search() joins its last argument without a
    // placeholder or a slash of its own.
    return search(accessToken, authentified, apiPath("/{}", trialId))
        .body(filter)
        .log(searchLog("_GetChildsTrials"))
        .send();
}

Promise<VelkTrialsResponse> VelkTrialsAPIClient::GetChildrenTrials(const QString& accessToken,
                                                                   const TrialsParameters& filter,
                                                                   const QString& trialId)
{
    // Same route as GetChildsTrials when signed in, but blocking and with no signed-out variant,
    // so a token is needed. Its log label is also that of GetChildsTrials, so the label does not
    // tell the two calls apart.
    return ApiCall(POST, "/trials/search/{}", trialId)
        .token(accessToken)
        .body(filter)
        .blocking()
        .log(searchLog("_GetChildsTrials").sending({}))
        .send();
}

Promise<VelkTrialsResponse2> VelkTrialsAPIClient::PostCreateTrial(const QString& accessToken,
                                                                  const VelkTrialBody& trial)
{
    return ApiCall(POST, "/trials/create/fromjson")
        .token(accessToken)
        .body(trial)
        .log(LogLines::usual("PostCreateTrial").noAnswer({}))
        .send();
}

Promise<VelkTrialsStatResponse> VelkTrialsAPIClient::GetTrialStatistics(const QString& accessToken,
                                                                        const QString& trialId)
{
    return ApiCall(GET, "/trials/statistics/{}", trialId)
        .token(accessToken)
        .log(LogLines::replyOf(origin("_GetTrialStatistics")))
        .send();
}

Promise<VelkBoolResponse> VelkTrialsAPIClient::GetTrialResultDistributionSatus(const QString& accessToken,
                                                                               const QString& trialId)
{
    // The trial id sits in the middle of this path, unlike the other trial routes, where it comes
    // last.
    return ApiCall(GET, "/trials/{}/results/status", trialId).token(accessToken).blocking().send();
}

Promise<QByteArray> VelkTrialsAPIClient::GetTrialPicture(const QString& accessToken, const QString& trialId)
{
    // The id is joined into the text here, since the line is built per call; the other failure
    // lines rely on names in braces instead.
    const LogLines lines = LogLines::picture("_GetTrialPicture")
                               .badStatus({"_GetTrialPicture : Response not Ok TrialId=" + trialId});
    return ApiCall(GET, "/trials/picture/{}", trialId).token(accessToken).noJsonHeader().log(lines).send();
}

Promise<QByteArray> VelkTrialsAPIClient::GetSponsorPicture(const QString& accessToken,
                                                           const QString& sponsorId)
{
    // The reply is raw image bytes rather than a JSON record, hence QByteArray and the picture log
    // preset. The other picture calls follow the same pattern.
    return ApiCall(GET, "/sponsors/picture/{}", sponsorId)
        .token(accessToken)
        .noJsonHeader()
        .log(LogLines::picture("_GetSponsorPicture"))
        .send();
}

Promise<QByteArray> VelkTrialsAPIClient::GetPngPicture(const QString& accessToken, const QString& imageId)
{
    return ApiCall(GET, "/png/{}", imageId)
        .token(accessToken)
        .noJsonHeader()
        .log(assetLog("_GetPngPicture", {"_GetPngPicture imageID=" + imageId}))
        .send();
}

Promise<QByteArray> VelkTrialsAPIClient::GetJpgPicture(const QString& accessToken, const QString& imageId)
{
    return ApiCall(GET, "/jpeg/{}", imageId)
        .token(accessToken)
        .noJsonHeader()
        .log(assetLog("_GetJpgPicture", {"imageID=" + imageId}))
        .send();
}

Promise<VelkCatalogTrophiesV2Response> VelkTrialsAPIClient::GetCatalogueTrophies(const QString& accessToken,
                                                                                 const QString& trialId,
                                                                                 int page, int count,
                                                                                 bool onlyFreeTrophies)
{
    // Placeholders are filled by position, so the arguments must keep the order of the query.
    // Trial 7, page 0 and count 20 start the path as "/catalog/trophies/7?Page=0&Count=20".
    return ApiCall(GET, "/catalog/trophies/{}?Page={}&Count={}&OnlyFree={}", trialId, page, count,
                   onlyFreeTrophies)
        .token(accessToken)
        .send();
}

Promise<VelkCatalogTrophiesResponse>
VelkTrialsAPIClient::GetCatalogueTemplateTrophies(const QString& accessToken, const QString& trialId,
                                                  int page, int count, bool onlyFreeTrophies)
{
    // Built ahead of the call because the finished path is used twice: for the request and as a
    // log line.
    const QString path = apiPath("/users/trophies/template/{}?Page={}&Count={}&OnlyFree={}", trialId, page,
                                 count, onlyFreeTrophies);
    const QString label = "_GetCatalogueTemplateTrophies";
    // ok() comes after assetLog() because the helper leaves the success line to its callers; here
    // it adds the JSON reply to a preset meant for pictures.
    return ApiCall(GET, path)
        .token(accessToken)
        .log(assetLog(label, {' ' + label + " trialId=" + trialId, path}).ok({' ' + label + " json={reply}"}))
        .send();
}

Promise<VelkSingleTrophyResponse> VelkTrialsAPIClient::GetTrophyByName(const QString& accessToken,
                                                                       const QString& name)
{
    // The path takes the trophy's name, not its id.
    return ApiCall(GET, "/trophies/{}", name).token(accessToken).noJsonHeader().send();
}

Promise<VelkTrialTrophiesResponse> VelkTrialsAPIClient::GetTrialTrophies(const QString& accessToken,
                                                                         const QString& trialId)
{
    // Starts from an empty LogLines, not a preset, so only the sending and success lines are set
    // here.
    const LogLines lines =
        LogLines().sending({" _GetTrialTrophies trialId=" + trialId}).ok({" _GetTrialTrophies json={reply}"});
    return ApiCall(GET, "/trials/trophies/{}", trialId).token(accessToken).blocking().log(lines).send();
}

Promise<VelkTrialTrophyResponse> VelkTrialsAPIClient::UpdateTrialTrophy(const QString& accessToken,
                                                                        const VelkTrialTrophyBody& body)
{
    // Posts to the create route whether or not the body has an id; nothing here branches on it.
    return ApiCall(POST, "/trials/trophies/create").token(accessToken).body(body).send();
}

Promise<VelkEmptyResponse> VelkTrialsAPIClient::DeleteTrialTrophy(const QString& accessToken,
                                                                  const QString& idToDelete)
{
    // GetTrialTrophies reads from this same path with a trial id. Here the id names the record to
    // delete, so the two must not be mixed up.
    return ApiCall(DELETE, "/trials/trophies/{}", idToDelete).token(accessToken).send();
}

Promise<VelkRecoverResponse> VelkTrialsAPIClient::RecoverMyResults(const QString& accessToken,
                                                                   const QString& trialId,
                                                                   const VelkRecoverBody& body)
{
    const QString label = "_RecoverMyResults";
    // The id in this path is a trial's, while SetMyUserResults puts a user result's id in the same
    // place. The trial id is logged ahead of the body and platform lines.
    return ApiCall(POST, "/users/me/results/recover/{}", trialId)
        .token(accessToken)
        .body(body)
        .log(searchLog(label, {origin(label) + " / trialId=" + trialId}))
        .send();
}

Promise<BareReply<VelkUserResultsData>> VelkTrialsAPIClient::SetMyUserResults(const QString& accessToken,
                                                                              const QString& userResultId)
{
    // The body is fixed: discovered is sent as false, and whatever else RecoverParameters holds
    // keeps its default. The caller chooses only which result is changed.
    return ApiCall(PATCH, "/users/me/results/recover/{}", userResultId)
        .token(accessToken)
        .body(RecoverParameters{.discovered = false})
        .log(searchLog("_SetMyUserResults"))
        .send();
}

Promise<VelkTrialsResponse> VelkTrialsAPIClient::GetMyTrialsWithoutResults(const QString& accessToken)
{
    // Without an id, the recovery route lists trials; with one, it acts on a single trial or
    // result.
    return ApiCall(GET, "/users/me/results/recover")
        .token(accessToken)
        .log(searchLog("_GetMyTrailsWithoutResults"))
        .send();
}

Promise<VelkServerResponseGeneric<VelkcupOrEventData>>
VelkTrialsAPIClient::SearchForTrophyOrEvent(const QString& accessToken, const QString& search, int count)
{
    // The parameter named search hides the file's search() helper inside this method, so the
    // request is built directly. "cup" with a count of 10 gives
    // "/trials/passed/search/?Search=cup&Count=10".
    return ApiCall(GET, "/trials/passed/search/?Search={}&Count={}", search, count)
        .token(accessToken)
        .log(LogLines().badStatus({"requestError: {error}"}))
        .send();
}

} // namespace velk
