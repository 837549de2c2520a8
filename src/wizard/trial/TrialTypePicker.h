#pragma once

#include "backend/trials/TrialRecords.h"
#include "platform/scene/Screen.h"

namespace velk {

/// The choice of a trial's result type, with the form that defines a new one (TrialTypeForm.qml), as a member
/// of the screen that holds it.
class TrialTypePicker {
public:
    explicit TrialTypePicker(Screen* screen) : m_screen(screen) {}

    /// Fetches the types on offer and selects the trial's own, which joins them when it is not among them.
    void load(const VelkTrialsData& trial);
    /// Marks what is missing or wrong, and then leaves `type` alone. A new type has no id, unless `type`
    /// already is that type, made by an earlier attempt.
    bool writeTo(TrialTypeItem& type) const;

private:
    void show(QList<TrialTypeItem> types, const TrialTypeItem& own);
    bool _ValidateTrialType() const;
    TrialTypeItem _GetNewTrialType() const;

    Screen* m_screen;
    QList<TrialTypeItem> m_types;

    ui::Choice dropdownTrialType{m_screen, "dropdownTrialType"};
    ui::Object TrialTypeError{m_screen, "TrialTypeError"};
    ui::Object typesNotRead{m_screen, "TypesNotRead"};
    ui::Choice dropdownResultType{m_screen, "dropdownResultType"};
    ui::Choice dropdownWinCondition{m_screen, "dropdownWinCondition"};
    ui::Field trialTypeName{m_screen, "trialTypeName"};
    ui::Object nameError{m_screen, "trialTypeName/PanelLigneIncorrect"};
    ui::Field trialResultFormat{m_screen, "trialResultFormat"};
    ui::Object formatError{m_screen, "trialResultFormat/PanelLigneIncorrect"};
    ui::Field trialPrefix{m_screen, "trialPrefix"};
    ui::Field trialSuffix{m_screen, "trialSuffix"};
    ui::Object PanelFormatIncorrect{m_screen, "PanelFormatIncorrect"};
};

} // namespace velk
