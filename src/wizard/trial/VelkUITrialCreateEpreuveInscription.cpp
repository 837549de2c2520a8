/*
 * Shows which registration fields a trial uses and requires, and stores the choices on save.
 * Clicks change the toggles alone, through setBib() for the bib number and through Info for the
 * two free fields. The trial keeps its former values until save() copies the widgets into it.
 */
#include "wizard/trial/VelkUITrialCreateEpreuveInscription.h"

#include "frame/core/VelkParameters.h"

namespace velk {

const SceneRegistration<VelkUITrialCreateEpreuveInscription>
    scene(SceneNames::TRIAL_CREATE_EPREUVE_INSCRIPTION, "wizard/trial/RegistrationFields.qml");

void VelkUITrialCreateEpreuveInscription::fill()
{
    const VelkTrialsData& trial = *trialToUpdate;
    Title.setText(trial.name);
    // Stored values are shown directly, without the rules that the click handlers apply.
    bib.setOn(trial.use_bib_number);
    bibRequested.setOn(trial.bib_number_requested);
    info1.used.setOn(trial.info_1_useful);
    info1.required.setOn(trial.info_1_requested);
    info1.label.setText(trial.info_1_label);
    info2.used.setOn(trial.info_2_useful);
    info2.required.setOn(trial.info_2_requested);
    info2.label.setText(trial.info_2_label);
}

void VelkUITrialCreateEpreuveInscription::setBib(bool on)
{
    bib.setOn(on);
    bibRequested.setOn(on);
}

void VelkUITrialCreateEpreuveInscription::Info::setUsed(bool on) const
{
    used.setOn(on);
    // Switching a field off clears its requirement, but switching it on leaves the requirement as
    // it is.
    if (!on)
        required.setOn(false);
}

void VelkUITrialCreateEpreuveInscription::Info::setRequired(bool on) const
{
    required.setOn(on);
    // Requiring an unused field turns both toggles on. Dropping the requirement leaves the field
    // in use.
    if (on)
        used.setOn(true);
}

Promise<bool> VelkUITrialCreateEpreuveInscription::save()
{
    VelkTrialsData& trial = *trialToUpdate;
    trial.use_bib_number = bib.isOn();
    trial.bib_number_requested = bibRequested.isOn();
    trial.info_1_useful = info1.used.isOn();
    trial.info_1_requested = info1.required.isOn();
    // The label is stored even when its field is off.
    trial.info_1_label = info1.label.text();
    trial.info_2_useful = info2.used.isOn();
    trial.info_2_requested = info2.required.isOn();
    trial.info_2_label = info2.label.text();
    return wizard().save(trialToUpdate);
}

} // namespace velk
