/*
 * Wraps four result operations around the base class's Call helpers. Each method builds its path,
 * takes the token from currentToken() at the moment of the call and passes its own name as the
 * last argument. The template argument names the payload expected in the reply; without one, the
 * reply is an empty response.
 */
#include "backend/results/VelkUserResultsAPIClientGeneric.h"

namespace velk {

using enum HttpMethod;

Promise<VelkUserResultsResponse> VelkUserResultsAPIClientGeneric::GetTrialResults(const QString& trialId)
{
    return Call<QList<VelkUserResultsData>>(apiPath("users/me/trials/{}/results", trialId), GET,
                                            currentToken(), "GetTrialResults");
}

Promise<VelkEmptyResponse> VelkUserResultsAPIClientGeneric::HideUserResult(const QString& userResultId,
                                                                           bool hideResult)
{
    return Call(apiPath("users/results/{}/hide/{}", userResultId, hideResult), PATCH, currentToken(),
                "HideUserResult");
}

Promise<VelkServerResponseGeneric<VelkRecoverData2>>
VelkUserResultsAPIClientGeneric::UpdateRankText(const QString& userResultId, int rank,
                                                const QString& rankText)
{
    return Call<VelkRecoverData2>(apiPath("users/me/results/{}/ranktext", userResultId), PATCH,
                                  VelkRankTextUpdateBody{rank, rankText}, currentToken(), "UpdateRankText");
}

Promise<VelkServerResponseGeneric<VelkRecoverData2>>
VelkUserResultsAPIClientGeneric::OfferTrophy(const QString& trophyId, const QByteArray& background,
                                             const QString& email, const QString& result)
{
    // The request body is taken up by the background's bytes, so email and result travel in the
    // query. The placeholders are filled in argument order: trophy, email, result.
    const QString path = apiPath("users/me/trophies/{}/offer?Email={}&Result={}", trophyId, email, result);
    return CallWithBytePayload<VelkRecoverData2>(path, POST, background, currentToken(), "OfferTrophy");
}

} // namespace velk
