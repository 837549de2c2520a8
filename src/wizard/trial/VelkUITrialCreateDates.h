#pragma once

#include "wizard/section/DateTimeFields.h"
#include "wizard/section/WizardSection.h"

namespace velk {

/// The date of the event or of one trial, and the period of its registrations.
class VelkUITrialCreateDates : public WizardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUITrialCreateDates() : WizardSection("TrialCreateDateManager") {}

protected:
    void fill() override;
    Promise<bool> save() override;

private:
    const TrialPtr trialToUpdate = wizard().editedTrial();
    ui::Label Title{this, "Title"};
    DateTimeFields m_start{this, "InputFieldEvent"};
    DateTimeFields m_opening{this, "InputFieldOpening"};
    DateTimeFields m_closing{this, "InputFieldClosing"};
};

} // namespace velk
