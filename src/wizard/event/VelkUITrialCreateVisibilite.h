#pragma once

#include "wizard/section/WizardSection.h"

namespace velk {

/// The event's access code, whether it is public, and who may see its lists.
class VelkUITrialCreateVisibilite : public WizardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void onClickVisibleOn() { setPublic(false); }
    Q_INVOKABLE void onClickVisibleOff();
    Q_INVOKABLE void onClickRestrictionOn() { restriction.setOn(false); }
    Q_INVOKABLE void onClickRestrictionOff() { restriction.setOn(true); }
    Q_INVOKABLE void onCodeEndEdit(const QString& code);
    Q_INVOKABLE void hideBlocs();
    void OnClickOK() override;

protected:
    void fill() override;
    Promise<bool> save() override;

private:
    void setPublic(bool isPublic);

    /// The check under way; it answers false when it has emptied the field.
    std::optional<Promise<bool>> m_codeCheck;
    /// The event's own code, or the last one found free.
    QString m_acceptedCode;

    ui::Field eventCode{this, "eventCode"};
    ui::Toggle visible{this, "Visible"};
    ui::Toggle restriction{this, "Restriction"};
    ui::Choice visibleParticipants{this, "visibleParticipants"};
    ui::Choice visibleTrophies{this, "visibleTrophies"};
    ui::Choice visibleResults{this, "visibleResults"};
    ui::Object panelCodeExiste{this, "panelCodeExiste"};
    ui::Object m_codeNotChecked{this, "CodeNotChecked"};
    ui::Object PanelOptionReservee{this, "PanelOptionReservee"};
};

} // namespace velk
