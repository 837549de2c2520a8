/*
 * Passes currentToken() to the calls that join a trial or hide a participation, so callers hand
 * over no token.
 */
#include "backend/participants/VelkTrialUsersAPIClientGeneric.h"

namespace velk {

using enum HttpMethod;

Promise<VelkEmptyResponse>
VelkTrialUsersAPIClientGeneric::HideTrialUserParticipation(const QString& trialUserId, bool hideParticipation)
{
    // Both values travel in the path, so there is no body to pass, and the reply has no typed
    // payload.
    return Call(apiPath("trials/users/{}/hide/{}", trialUserId, hideParticipation), PATCH, currentToken(),
                "HideTrialUserParticipation");
}

Promise<VelkServerResponseGeneric<VelkTrialUsersData2>>
VelkTrialUsersAPIClientGeneric::AddMeToTrial(const QString& trialId, const VelkTrialUserMeBody& body)
{
    return Call<VelkTrialUsersData2>(apiPath("trials/{}/users/me", trialId), POST, body, currentToken(),
                                     "AddMeToTrial");
}

} // namespace velk
