#pragma once

#include "backend/creation/CreationReplies.h"
#include "frame/core/VelkParameters.h"
#include "platform/async/InFlight.h"
#include "wizard/section/DateTimeFields.h"
#include "wizard/section/WizardSection.h"
#include "wizard/trial/TrialTypePicker.h"

namespace velk {

/// The one form of a private event. OK always saves, and after a failure simply comes back.
class VelkUITrialCreatePrivateEpreuve : public WizardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUITrialCreatePrivateEpreuve() : WizardSection(ObjectNames::CREATE_PRIVATE_EPREUVE_MANAGER) {}

    void OnClickOK() override;
    Q_INVOKABLE void OnClickChangePicture();
    Q_INVOKABLE void onResultFormatEndEdit(const QString& text);
    Q_INVOKABLE void onCodeEndEdit(const QString& text);
    Q_INVOKABLE void hideBlocs() { PanelCodeExist.hide(); }

protected:
    void fill() override;

private:
    Routine saveThen(Action next);
    /// The event with what the form holds; none, with the first fault marked, when it does not pass.
    std::optional<VelkTrialsData> checkedEvent() const;
    bool writeDate(VelkTrialsData& event) const;
    /// Answers whether the code is free, and empties the field otherwise.
    Promise<bool> checkCode(const QString& code);

    /// The tap on OK also ends the typing of the code, which checks it too.
    InFlight<VelkCheckCodeResponse> m_codeCheck;
    TrialTypePicker m_type{this};
    DateTimeFields m_date{this, "event"};
    ui::List scrollViewObject{this, "scrollViewObject"};
    ui::Field eventName{this, "eventName"};
    ui::Object eventNameError{this, "eventName/PanelLigneIncorrect"};
    ui::Field trialName{this, "trialName"};
    ui::Object trialNameError{this, "trialName/PanelLigneIncorrect"};
    ui::Field trialDescription{this, "trialDescription"};
    ui::Field trialCode{this, "trialCode"};
    ui::Object codeError{this, "trialCode/PanelLigneIncorrect"};
    ui::Object dateError{this, "PanelDates/PanelLigneIncorrect"};
    ui::Picture eventPhoto{this, "eventPhoto"};
    ui::Object PanelCodeExist{this, "PanelCodeExist"};
    ui::Object m_codeNotChecked{this, "CodeNotChecked"};
    ui::Object PanelFormatIncorrect{this, "PanelFormatIncorrect"};
};

} // namespace velk
