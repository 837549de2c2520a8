#pragma once

#include "account/signin/SignInScreen.h"

namespace velk {

/// The second step of the sign-up: asks for the names and creates the account.
class VelkUIInscription2 : public SignInScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void ButtonRejoignez();
    Q_INVOKABLE void ButtonBack();
    Q_INVOKABLE void hideEchec() { NoConnexionDialogBox.hide(); }
    Q_INVOKABLE void ActivateNameInputField() { RName.focus(); }
    Q_INVOKABLE void ActivateSurnnameInputField() { RSurname.focus(); }
    Q_INVOKABLE void ActivatePhoneInputField() { RPhone.focus(); }

protected:
    void start() override;

private:
    static bool IsValidPhoneNumber(const QString& InputPhone);

    ui::Field RName{this, "RName"};       ///< The last name.
    ui::Field RSurname{this, "RSurname"}; ///< The first name.
    ui::Field RPhone{this, "RPhone"};
    ui::Field ResultCode{this, "ResultCode"};
    ui::Object RNameError{this, "RNameError"};
    ui::Object RSurnameError{this, "RSurnameError"};
    ui::Object RPhoneError{this, "RPhoneError"};
};

} // namespace velk
