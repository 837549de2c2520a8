#pragma once

#include "wizard/section/LinkField.h"
#include "wizard/section/WizardSection.h"

namespace velk {

/// The event's sponsor: a name, a link and a logo.
class VelkUITrialCreateSponsor : public WizardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void onClickPhotoChange();

protected:
    void fill() override;
    Promise<bool> save() override;

private:
    QString sponsorId() const;

    QString initialSponsorName;
    QString initialSponsorLink;
    /// That of the edited trial when the screen opened.
    QString m_initialSponsorId;

    ui::Field sponsorName{this, "sponsorName"};
    LinkField sponsorLink{this, "sponsorLink"};
    ui::Picture eventPhoto{this, "eventPhoto"};
};

} // namespace velk
