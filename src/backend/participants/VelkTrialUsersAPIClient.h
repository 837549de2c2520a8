/*
 * Offers the calls an organiser or a participant can make about a trial's users, through one
 * shared instance. Each returns a promise and the reply arrives later, so results have to be
 * picked up from the promise. Where a call needs an access token it is a parameter, in contrast to
 * VelkTrialUsersAPIClientGeneric, which looks up the signed-in user's own.
 */
#pragma once

#include "backend/call/Refusal.h"
#include "backend/call/VelkConnectionException.h"
#include "backend/participants/ParticipantRecords.h"
#include "backend/results/ResultRecords.h"
#include "frame/core/SingletonClass.h"

namespace velk {

/// The operations on the participants of a trial.
class VelkTrialUsersAPIClient : public SingletonClass<VelkTrialUsersAPIClient> {
public:
    // For organisers
    Promise<VelkTrialUsersResponse3> GetTrialUsers(const QString& accessToken, const QString& trialId);
    // For entering results: a row holds an account or a pre-registration, and hasAccount() tells
    // which.
    Promise<VelkTrialAndPreUsersResponse3> GetTrialAndPreUsers(const QString& accessToken,
                                                               const QString& trialId);
    // The matches are in data.users of the reply, one level deeper than with GetTrialUsers().
    Promise<VelkTrialUsersByNumberResponse>
    GetTrialUsersByNumber(const QString& accessToken, const QString& trialId, const QString& number);
    Promise<VelkTrialUsersResponse4> GetTrialTeams(const QString& accessToken, const QString& trialId);
    // Leave change_results false to ask for the effect first, then send the same scores with true
    // to save them.
    Promise<VelkUserResults2Response> PostTrialResults(const QString& accessToken, const QString& trialId,
                                                       const VelkTrialUserScoreBody& scores);
    // Read the outcome from the groups in the reply, since people may end up as added, unsure or
    // already participating.
    Promise<VelkTrialUsersResponse2> SetTrialUsers(const QString& accessToken, const QString& trialId,
                                                   const VelkTrialUserListBody& trialUserList);
    /// Removes the first of the list only.
    Promise<VelkDeleteTrialUsersResponse> DeleteTrialUsers(const QString& accessToken, const QString& trialId,
                                                           const QList<VelkTrialUserBody>& trialUserList);
    Promise<VelkEmptyResponse> SendTrialResultsTemplateFile(const QString& accessToken,
                                                            const QString& trialId,
                                                            const VelkTrialResultTemplateFileBody& sendTo);
    // Sets or clears the mark, depending on verified.
    Promise<VelkEmptyResponse> SetTrialUserVerified(const QString& accessToken, const QString& trialUserId,
                                                    bool verified);

    // For participants
    /// Registers a person who is not signed in, under the current locale.
    Promise<VelkRegisterTrialParticipantResponse2> RegisterTrialParticipant(const QString& trialId,
                                                                            VelkTrialUserBody2 trialUser);
    // Joins the signed-in user; conditions_accepted starts as false and has to be set by the
    // caller.
    Promise<VelkTrialUsersMeResponse> SetTrialUsersMe(const QString& accessToken, const QString& trialId,
                                                      const VelkTrialUserMeBody& trialUserMe);
    Promise<VelkEmptyResponse> DeleteTrialUsersMe(const QString& accessToken, const QString& trialId);
    Promise<VelkUpdateTrialUsersResponse> UpdateMeTrialUser(const QString& accessToken,
                                                            const QString& trialId,
                                                            const VelkTrialUserUpdateMeBody& trialUserMe);
    Promise<VelkLatestTrialInvitationResponse> GetLatestTrialInvitation(const QString& accessToken);
    /// Refuses an invitation.
    Promise<VelkEmptyResponse> UnregisterForTrial(const QString& preTrialUserId);
};

} // namespace velk
