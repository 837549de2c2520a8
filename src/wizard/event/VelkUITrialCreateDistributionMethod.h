#pragma once

#include "wizard/section/DateTimeFields.h"
#include "wizard/section/WizardSection.h"

namespace velk {

/// Whether the event's medals are handed out automatically, when, and with what result.
class VelkUITrialCreateDistributionMethod : public WizardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void ToggleAutomaticDistribution(bool activate);
    Q_INVOKABLE void ShowSettingsPanel(bool show) { SettingsPanel.setShown(show); }

protected:
    void fill() override;
    Promise<bool> save() override;

private:
    ui::Toggle automatic{this, "Automatic"};
    ui::Object SettingsPanel{this, "SettingsPanel"};
    DateTimeFields m_moment{this, "Distribution"};
    ui::Field ResultText{this, "ResultText"};
};

} // namespace velk
