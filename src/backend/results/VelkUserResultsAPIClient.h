#pragma once

#include "backend/call/Refusal.h"
#include "backend/call/VelkConnectionException.h"
#include "backend/results/ResultRecords.h"
#include "frame/core/SingletonClass.h"

namespace velk {

/// Reads and changes the signed-in user's results.
class VelkUserResultsAPIClient : public SingletonClass<VelkUserResultsAPIClient> {
public:
    Promise<VelkUserResultsResponse> GetUserResults(const QString& accessToken);
    Promise<VelkUpdateUserResultsResponse> GetLatestUserResult(const QString& accessToken);
    /// Holds the download gate, without waiting for it, until the promise has settled.
    Promise<VelkUpdateUserResultsResponse> UpdateResult(const QString& accessToken, const QString& idToUpdate,
                                                        const VelkUserResultUpdateBody& body);
    Promise<VelkLogSharedMediaResponse> LogSharedResult(const QString& accessToken,
                                                        const VelkLogSharedResultBody& body);
    Promise<VelkEmptyResponse> DeleteUserResult(const QString& accessToken, const QString& userResultId);
};

} // namespace velk
