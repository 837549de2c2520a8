#pragma once

#include "account/phone/PhoneRow.h"
#include "frame/state/VelkUser.h"
#include "platform/scene/Screen.h"

namespace velk {

class VelkUser;

/// Shows the signed-in user's identity and edits it, one panel at a time.
class VelkUIProfil : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUIProfil() : Screen("VelkUIProfilManager") {}

    void updateProfilInfos();

    Q_INVOKABLE void showInfosPerso();
    Q_INVOKABLE void BlocInfosPersoConfirm();
    Q_INVOKABLE void showAdresse();
    Q_INVOKABLE void BlocAdressConfirm();
    Q_INVOKABLE void BlocEmailConfirm();
    Q_INVOKABLE void BlocEmailConfirmationSendMail();
    Q_INVOKABLE void BlocMotdePasseConfirm();
    Q_INVOKABLE void choosePhoto();
    Q_INVOKABLE void BlocDeconnexionConfirm();

protected:
    void start() override;

private:
    using Fields = VelkUser::ProfileFields;

    /// Shows the new values at once, and puts the old ones back if the back end declines them.
    void update(const Fields& changes);
    void emailChangeFailed(const Failure& error, const QString& address);
    void showEmailConfirmation();
    void showResendLabel() const;
    /// A lost connection has its own retry; any other failure says that nothing was sent.
    void resendFailed(const Failure& error);
    void passwordChangeFailed(const Failure& error);

    ui::Label prenomNom{this, "prenomNom"};
    ui::Label email{this, "email"};
    ui::Label phoneNumber{this, "phoneNumber"};
    ui::Label InscriptionDate{this, "InscriptionDate"};
    ui::Picture ProfilImage{this, "ProfilImage"};
    ui::Object CanvasPhoto{this, "CanvasPhoto"};
    ui::Object m_notSaved{this, "NotSaved"};
    ui::Object m_notSent{this, "NotSent"};
    ui::Object m_emailNotChanged{this, "EmailNotChanged"};
    ui::Object m_passwordNotChanged{this, "PasswordNotChanged"};

    ui::Object CanvasInfoPerso{this, "CanvasInfoPerso"};
    ui::Field RName{this, "RName"};       ///< The last name.
    ui::Field RSurname{this, "RSurname"}; ///< The first name.
    PhoneRow m_phone{this, "RPhone"};
    ui::Object RNameError{this, "RNameError"};
    ui::Object RSurnameError{this, "RSurnameError"};
    ui::Object RPhoneError{this, "RPhoneError"};

    ui::Object CanvasAdresse{this, "CanvasAdresse"};
    ui::Field RAdresseNum{this, "RAdresseNum"};
    ui::Field RAdresseStreet{this, "RAdresseStreet"};
    ui::Field RAdressCity{this, "RAdressCity"};
    ui::Field RAdressePostalCode{this, "RAdressePostalCode"};
    ui::Field RAdressCountry{this, "RAdressCountry"};
    ui::Object RAdresseNumError{this, "RAdresseNumError"};
    ui::Object RAdresseStreetError{this, "RAdresseStreetError"};
    ui::Object RAdressCityError{this, "RAdressCityError"};
    ui::Object RAdressePostalCodeError{this, "RAdressePostalCodeError"};
    ui::Object RAdressCountryError{this, "RAdressCountryError"};

    ui::Object CanvasEmail{this, "CanvasEmail"};
    ui::Object m_emailBusy{this, "CanvasEmail/loadingCircle"};
    ui::Field REmail{this, "REmail"};
    ui::Field Remail2{this, "Remail2"};
    ui::Object REmailError{this, "REmailError"};
    ui::Object REmailError2{this, "REmailError2"};     ///< Another account has the address.
    ui::Object RNewEmailError{this, "RNewEmailError"}; ///< The two entries differ.
    ui::Object CanvasEmailConfirmation{this, "CanvasEmailConfirmation"};
    ui::Label TxtResend{this, "TxtResend"};
    int m_resent = 0; ///< Each confirmation sent again adds its "...OK".
    ui::Object m_resendBusy{this, "CanvasEmailConfirmation/loadingCircle"};

    ui::Object CanvasMdp{this, "CanvasMdp"};
    ui::Object m_passwordBusy{this, "CanvasMdp/loadingCircle"};
    ui::Field RPassword{this, "RPassword"};
    ui::Field RNewPassword{this, "RNewPassword"};
    ui::Object RPasswordError{this, "RPasswordError"};
    ui::Object RNewPasswordError{this, "RNewPasswordError"};
};

} // namespace velk
