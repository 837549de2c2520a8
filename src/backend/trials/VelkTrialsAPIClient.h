/*
 * Declares one shared client whose methods each start a request and hand back a promise of the
 * reply. It has no data members of its own: the caller supplies the access token, and keeps
 * whatever it wants from the reply. Most calls need a valid token; the searches with an
 * authentified flag can go without.
 */
#pragma once

#include "backend/call/Refusal.h"
#include "backend/call/VelkConnectionException.h"
#include "backend/results/ResultRecords.h"
#include "frame/core/SingletonClass.h"

namespace velk {

/// Searches trials, and reads their pictures, trophies, statistics and past results.
class VelkTrialsAPIClient : public SingletonClass<VelkTrialsAPIClient> {
public:
    // Trials
    Promise<VelkTrialsResponse> GetTrials(const QString& accessToken, const TrialsParameters& filter,
                                          bool authentified);
    // Takes no token, so it works for a visitor who is not signed in.
    Promise<VelkTrialsResponse2> GetTrialInfo(const QString& trialId);
    // With authentified false, accessToken is not read and may be empty.
    Promise<VelkTrialsResponse> GetChildsTrials(const QString& accessToken, const TrialsParameters& filter,
                                                const QString& trialId, bool authentified);
    /// Blocks.
    Promise<VelkTrialsResponse> GetChildrenTrials(const QString& accessToken, const TrialsParameters& filter,
                                                  const QString& trialId);
    // Replies with the same type as GetTrialInfo, so both results can be handled by the same code.
    Promise<VelkTrialsResponse2> PostCreateTrial(const QString& accessToken, const VelkTrialBody& trial);
    Promise<VelkTrialsStatResponse> GetTrialStatistics(const QString& accessToken, const QString& trialId);
    /// Blocks. False when the organiser must pay before distributing the results.
    Promise<VelkBoolResponse> GetTrialResultDistributionSatus(const QString& accessToken,
                                                              const QString& trialId);

    // Pictures
    Promise<QByteArray> GetTrialPicture(const QString& accessToken, const QString& trialId);
    // Gives the image as undecoded bytes; turning them into a picture is left to the caller.
    Promise<QByteArray> GetSponsorPicture(const QString& accessToken, const QString& sponsorId);
    // PNG and JPEG have separate routes, so the caller must know the format of an image id
    // beforehand; neither method falls back to the other.
    Promise<QByteArray> GetPngPicture(const QString& accessToken, const QString& imageId);
    Promise<QByteArray> GetJpgPicture(const QString& accessToken, const QString& imageId);

    // Trophies; pages count from 0
    Promise<VelkCatalogTrophiesV2Response> GetCatalogueTrophies(const QString& accessToken,
                                                                const QString& trialId, int page, int count,
                                                                bool onlyFreeTrophies);
    // The reply is a bare list of trophies, without the standard and custom totals that
    // GetCatalogueTrophies returns, so a pager cannot read the end of the catalogue from it.
    Promise<VelkCatalogTrophiesResponse> GetCatalogueTemplateTrophies(const QString& accessToken,
                                                                      const QString& trialId, int page,
                                                                      int count, bool onlyFreeTrophies);
    // Gives one trophy, not a list.
    Promise<VelkSingleTrophyResponse> GetTrophyByName(const QString& accessToken, const QString& name);
    /// Blocks.
    Promise<VelkTrialTrophiesResponse> GetTrialTrophies(const QString& accessToken, const QString& trialId);
    // The body refers to its trophy by id only, while the reply has room for the whole Trophy.
    Promise<VelkTrialTrophyResponse> UpdateTrialTrophy(const QString& accessToken,
                                                       const VelkTrialTrophyBody& body);
    // The id alone makes the path; no trial id is sent with it.
    Promise<VelkEmptyResponse> DeleteTrialTrophy(const QString& accessToken, const QString& idToDelete);

    // Recovery of past results
    Promise<VelkRecoverResponse> RecoverMyResults(const QString& accessToken, const QString& trialId,
                                                  const VelkRecoverBody& body);
    /// Takes a result into the user's collection.
    Promise<BareReply<VelkUserResultsData>> SetMyUserResults(const QString& accessToken,
                                                             const QString& userResultId);
    // The route is under the signed-in user, so the token alone decides whose trials come back.
    Promise<VelkTrialsResponse> GetMyTrialsWithoutResults(const QString& accessToken);
    // Text and count travel in the query string, so no TrialsParameters filter applies.
    Promise<VelkServerResponseGeneric<VelkcupOrEventData>>
    SearchForTrophyOrEvent(const QString& accessToken, const QString& search, int count);
};

} // namespace velk
