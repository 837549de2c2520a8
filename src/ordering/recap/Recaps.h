#pragma once

#include "frame/core/VelkParameters.h"
#include "ordering/recap/RecapScreen.h"

namespace velk {

/// A public event: generalities, one section a trial, sponsor and visibility.
class VelkUITrialCreateRecap : public RecapScreen {
public:
    VelkUITrialCreateRecap() : RecapScreen(ObjectNames::TRIAL_CREATE_RECAP_MANAGER, false) {}

protected:
    void SetupDisplay(const VelkTrialsData& event) override;

private:
    void DisplayTrials(VelkTrialsData event);
    void DisplayTrial(const VelkTrialsData& trial, const QString& name, int childNum);
    /// `nobodyKey` says that the trial has no other organisers.
    void GetThenDisplayTrialOrganizers(RecapLines* lines, const QString& trialId, const QString& nobodyKey);
};

/// A private event: generalities, teams, invitations, and participants with their medals.
class VelkUITrialCreatePrivateRecap : public RecapScreen {
public:
    VelkUITrialCreatePrivateRecap() : RecapScreen(ObjectNames::TRIAL_CREATE_PRIVATE_RECAP_MANAGER, true) {}

protected:
    void SetupDisplay(const VelkTrialsData& event) override;
};

} // namespace velk
