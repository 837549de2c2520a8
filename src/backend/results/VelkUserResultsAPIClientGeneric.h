/*
 * Offers four result operations through the shared request code of VelkBaseApiClient, which takes
 * this class as its template argument. All return promises; two of them bring back a result in the
 * form with ids, so a caller that shows full results has to update its own copy.
 */
#pragma once

#include "backend/call/Refusal.h"
#include "backend/call/VelkBaseApiClient.h"
#include "backend/results/ResultRecords.h"

namespace velk {

/// The operations on results that fetch the signed-in user's token themselves.
class VelkUserResultsAPIClientGeneric : public VelkBaseApiClient<VelkUserResultsAPIClientGeneric> {
public:
    Promise<VelkUserResultsResponse> GetTrialResults(const QString& trialId);
    // The reply has no payload, so a caller's copy of the result keeps its old hidden flag until
    // it is changed there.
    Promise<VelkEmptyResponse> HideUserResult(const QString& userResultId, bool hideResult);
    Promise<VelkServerResponseGeneric<VelkRecoverData2>> UpdateRankText(const QString& userResultId, int rank,
                                                                        const QString& rankText);
    Promise<VelkServerResponseGeneric<VelkRecoverData2>> OfferTrophy(const QString& trophyId,
                                                                     const QByteArray& background,
                                                                     const QString& email,
                                                                     const QString& result);
};

} // namespace velk
