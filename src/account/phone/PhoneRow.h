#pragma once

#include "frame/core/I18n.h"
#include "platform/scene/Handles.h"

namespace velk {

/// A dialling code and a number (PhoneField.qml), as a member of the screen that holds them.
class PhoneRow {
public:
    /// `popup` names the popup that holds it, when it is made with the popup's content.
    PhoneRow(Screen* screen, const QString& fieldName, const QString& popup = {})
        : field(screen, within(popup, fieldName)),
          PhoneCodeDropDown(screen, within(popup, "PhoneCodeDropDown"))
    {
    }

    /// Lists the countries, and selects the language's own.
    void PopulatePhoneCodesDropDown();
    /// Shows the number of an account. One that is not "prefix digits" only shows as a hint.
    void showStored(const QString& phoneNumber);
    /// Enters a number of any form, taking its dialling code off when it has one.
    void enter(const QString& phoneNumber);
    /// "prefix digits"; the stored number as it was, while the user has left it alone.
    QString number() const;

    ui::Field field;

private:
    /// The first country with this code; -1 for none.
    int indexOf(const QString& dialCode) const;
    void select(const QString& dialCode) const;

    static QString within(const QString& popup, const QString& name)
    {
        return popup.isEmpty() ? name : popup + '/' + name;
    }

    ui::Choice PhoneCodeDropDown;
    QList<PhoneCode> _PhoneCodesByIndex;
    QString m_stored;
    QString m_storedDigits;
    int m_storedIndex = 0;
};

} // namespace velk
