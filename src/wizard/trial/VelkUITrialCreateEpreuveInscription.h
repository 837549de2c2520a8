#pragma once

#include "wizard/section/WizardSection.h"

namespace velk {

/// What a trial asks of those who register: a bib number and two free fields.
class VelkUITrialCreateEpreuveInscription : public WizardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    /// A bib number is used exactly when it is required.
    Q_INVOKABLE void setBib(bool on);
    /// `field` is 1 or 2. A required field is always used.
    Q_INVOKABLE void setInfoUsed(int field, bool on);
    Q_INVOKABLE void setInfoRequired(int field, bool on);

protected:
    void fill() override;
    Promise<bool> save() override;

private:
    struct Info {
        ui::Toggle used;
        ui::Toggle required;
        ui::Field label;
    };
    const Info& info(int field) const { return field == 1 ? info1 : info2; }

    const TrialPtr trialToUpdate = wizard().editedTrial();
    ui::Label Title{this, "Title"};
    ui::Toggle bib{this, "bib"};
    ui::Toggle bibRequested{this, "bibRequested"};
    Info info1{{this, "info1"}, {this, "info1Requested"}, {this, "info1Label"}};
    Info info2{{this, "info2"}, {this, "info2Requested"}, {this, "info2Label"}};
};

} // namespace velk
