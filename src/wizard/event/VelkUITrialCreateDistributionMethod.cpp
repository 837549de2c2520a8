/*
 * Shows and stores whether an event hands out its results automatically, with the date and the
 * result text. The values go straight into the wizard's current record, which is then saved.
 */
#include "wizard/event/VelkUITrialCreateDistributionMethod.h"

#include "frame/core/VelkParameters.h"

namespace velk {

const SceneRegistration<VelkUITrialCreateDistributionMethod>
    scene(SceneNames::TRIAL_CREATE_DISTRIBUTION_METHOD, "wizard/event/DistributionMethod.qml");

void VelkUITrialCreateDistributionMethod::fill()
{
    const VelkTrialsData& event = *wizard().currentTrial;
    ToggleAutomaticDistribution(event.automatic_distribution);
    m_moment.show(event.result_distribution_date);
    ResultText.setText(event.trial_automatic_label.result);
}

void VelkUITrialCreateDistributionMethod::ToggleAutomaticDistribution(bool activate)
{
    automatic.setOn(activate);
    ShowSettingsPanel(activate);
}

Promise<bool> VelkUITrialCreateDistributionMethod::save()
{
    const TrialPtr event = wizard().currentTrial;
    event->automatic_distribution = automatic.isOn();
    // With the toggle off, the date and the result already in the record stay as they were.
    if (automatic.isOn()) {
        // Without a date on screen the old one is cleared, as it would otherwise be saved again.
        if (m_moment.hasDate())
            m_moment.writeTo(event->result_distribution_date);
        else
            event->result_distribution_date.clear();
        event->trial_automatic_label.result = ResultText.text();
        event->trial_automatic_label.rank = 0;
    }
    return wizard().save(event);
}

} // namespace velk
