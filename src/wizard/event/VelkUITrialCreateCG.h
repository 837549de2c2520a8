#pragma once

#include "wizard/section/LinkField.h"
#include "wizard/section/WizardSection.h"

namespace velk {

/// The web address of the terms and conditions of the event and all its trials.
class VelkUITrialCreateCG : public WizardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

protected:
    void fill() override;
    Promise<bool> save() override;

private:
    LinkField linkCG{this, "linkCG"};
};

} // namespace velk
