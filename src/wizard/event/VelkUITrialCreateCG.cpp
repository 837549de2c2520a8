/*
 * Shows the current event's link to its terms and, on saving, writes the entered link into the
 * event and its trials alike, replacing a link that a trial had of its own.
 */
#include "wizard/event/VelkUITrialCreateCG.h"

#include "frame/core/VelkParameters.h"

namespace velk {

const SceneRegistration<VelkUITrialCreateCG> scene(SceneNames::TRIAL_CREATE_CG, "wizard/event/Terms.qml");

void VelkUITrialCreateCG::fill()
{
    linkCG.setLink(wizard().currentTrial->terms_and_conditions_url);
}

Promise<bool> VelkUITrialCreateCG::save()
{
    return wizard().saveEventAndTrials(
        [this](VelkTrialsData& trial) { trial.terms_and_conditions_url = linkCG.link(); });
}

} // namespace velk
