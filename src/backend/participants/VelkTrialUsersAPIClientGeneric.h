#pragma once

#include "backend/call/Refusal.h"
#include "backend/call/VelkBaseApiClient.h"
#include "backend/participants/ParticipantRecords.h"

namespace velk {

/// Joins a trial or hides a participation, with the signed-in user's token.
class VelkTrialUsersAPIClientGeneric : public VelkBaseApiClient<VelkTrialUsersAPIClientGeneric> {
public:
    Promise<VelkEmptyResponse> HideTrialUserParticipation(const QString& trialUserId, bool hideParticipation);
    Promise<VelkServerResponseGeneric<VelkTrialUsersData2>> AddMeToTrial(const QString& trialId,
                                                                         const VelkTrialUserMeBody& body);
};

} // namespace velk
