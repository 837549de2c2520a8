/*
 * Declares the wizard section that edits an event's texts, photo and number of trials, overriding
 * the fill, save and OK steps of WizardSection.
 */
#pragma once

#include "wizard/section/WizardSection.h"

namespace velk {

/// The event's name, description, photo and number of trials. OK saves even when nothing changed.
class VelkUITrialCreateDesignation : public WizardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    void OnClickOK() override;
    Q_INVOKABLE void onClickPhotoChange();
    Q_INVOKABLE void hideBlocs() { PanelEchecCreation.hide(); }

protected:
    void fill() override;
    Promise<bool> save() override;

private:
    bool ValidateEventName(const QString& text) const;
    void saveWithTrials(Action next, Action retry);

    // The string is the name of an item in the scene's QML, so both have to be renamed together.
    ui::Field eventName{this, "eventName"};
    // Named by a path, since this label belongs to the eventName item.
    ui::Label nameError{this, "eventName/PanelLigneIncorrect"};
    ui::Field eventDescription{this, "eventDescription"};
    ui::Picture eventPhoto{this, "eventPhoto"};
    ui::Choice nbTrials{this, "nbTrials"};
    ui::Object PanelEchecCreation{this, "PanelEchecCreation"};
};

} // namespace velk
