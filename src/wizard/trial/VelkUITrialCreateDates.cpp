/*
 * Shows the event date and the registration period of the edited trial, and writes the three back
 * into that same object before saving it.
 */
#include "wizard/trial/VelkUITrialCreateDates.h"

#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"

namespace velk {

const SceneRegistration<VelkUITrialCreateDates> scene(SceneNames::TRIAL_CREATE_DATES,
                                                      "wizard/trial/Dates.qml");

void VelkUITrialCreateDates::fill()
{
    // This compares pointers, not contents: the event gets the general title, and a child trial
    // shows its own name.
    if (trialToUpdate == wizard().currentTrial)
        Title.compose(translation("HubDates"));
    else
        Title.setText(trialToUpdate->name);
    m_start.show(trialToUpdate->date);
    m_opening.show(trialToUpdate->opening_date);
    m_closing.show(trialToUpdate->closing_date);
}

Promise<bool> VelkUITrialCreateDates::save()
{
    m_start.writeTo(trialToUpdate->date);
    m_opening.writeTo(trialToUpdate->opening_date);
    m_closing.writeTo(trialToUpdate->closing_date);
    return wizard().save(trialToUpdate);
}

} // namespace velk
