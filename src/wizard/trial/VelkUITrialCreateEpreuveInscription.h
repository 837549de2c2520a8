#pragma once

#include "wizard/section/WizardSection.h"

namespace velk {

/// What a trial asks of those who register: a bib number and two free fields.
class VelkUITrialCreateEpreuveInscription : public WizardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void onClickBibOn() { setBib(false); }
    Q_INVOKABLE void onClickBibOff() { setBib(true); }
    Q_INVOKABLE void onClickBibRequestedOn() { setBib(false); }
    Q_INVOKABLE void onClickBibRequestedOff() { setBib(true); }
    Q_INVOKABLE void onClickinfo1On() { info1.setUsed(false); }
    Q_INVOKABLE void onClickInfo1Off() { info1.setUsed(true); }
    Q_INVOKABLE void onClickinfo1RequestedOn() { info1.setRequired(false); }
    Q_INVOKABLE void onClickInfo1RequestedOff() { info1.setRequired(true); }
    Q_INVOKABLE void onClickinfo2On() { info2.setUsed(false); }
    Q_INVOKABLE void onClickInfo2Off() { info2.setUsed(true); }
    Q_INVOKABLE void onClickinfo2RequestedOn() { info2.setRequired(false); }
    Q_INVOKABLE void onClickInfo2RequestedOff() { info2.setRequired(true); }

protected:
    void fill() override;
    Promise<bool> save() override;

private:
    /// A free field. A required one is always used.
    struct Info {
        void setUsed(bool on) const;
        void setRequired(bool on) const;

        ui::Toggle used;
        ui::Toggle required;
        ui::Field label;
    };
    /// A bib number is used exactly when it is required.
    void setBib(bool on);

    const TrialPtr trialToUpdate = wizard().editedTrial();
    ui::Label Title{this, "Title"};
    ui::Toggle bib{this, "bib"};
    ui::Toggle bibRequested{this, "bibRequested"};
    Info info1{{this, "info1"}, {this, "info1Requested"}, {this, "info1Label"}};
    Info info2{{this, "info2"}, {this, "info2Requested"}, {this, "info2Label"}};
};

} // namespace velk
