/*
 * Declares the wizard section for an address: `fill` loads the input fields from the current
 * event, and `save` writes them back before it passes the event to the wizard.
 */
#pragma once

#include "frame/core/ObjectNames.h"
#include "wizard/section/WizardSection.h"

namespace velk {

/// The event's postal address and, outside the private flow, its coordinates.
class VelkUITrailCreateAdresse : public WizardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUITrailCreateAdresse() : WizardSection(ObjectNames::CREATE_TRIAL_ADDRESS_MANAGER) {}

protected:
    void fill() override;
    Promise<bool> save() override;

private:
    // Each field finds its input in the scene by this name, so both must be renamed together.
    ui::Field num{this, "num"};
    ui::Field street{this, "street"};
    ui::Field cp{this, "cp"};
    ui::Field city{this, "city"};
    ui::Field country{this, "country"};
    ui::Field latitude{this, "latitude"};
    ui::Field longitude{this, "longitude"};
};

} // namespace velk
