/*
 * Declares the profile screen, where name, phone, address, email, password and photo are edited in
 * panels of one QML scene. QML calls the invokable methods, and the private ones deal with
 * outcomes such as a refused email or password change. The ui members tie this class to the scene
 * by object path, so a path here and its name in the QML have to change together.
 */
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

    // Public but not invokable, so C++ can call it and QML cannot.
    void updateProfilInfos();

    // QML finds the invokable methods by name at run time; renaming one compiles, and then fails
    // when the button is pressed.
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
    // Being const it cannot change `m_resent`, so the count has to be raised before the label is
    // shown again.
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

    // A slash leads into a panel: "CanvasInfoPerso/RName" is RName inside CanvasInfoPerso.
    ui::Object CanvasInfoPerso{this, "CanvasInfoPerso"};
    ui::Field RName{this, "CanvasInfoPerso/RName"};       ///< The last name.
    ui::Field RSurname{this, "CanvasInfoPerso/RSurname"}; ///< The first name.
    // Takes the row and its panel as two names, not as one joined path.
    PhoneRow m_phone{this, "RPhone", "CanvasInfoPerso"};
    ui::Object RNameError{this, "CanvasInfoPerso/RNameError"};
    ui::Object RSurnameError{this, "CanvasInfoPerso/RSurnameError"};
    ui::Object RPhoneError{this, "CanvasInfoPerso/RPhoneError"};

    ui::Object CanvasAdresse{this, "CanvasAdresse"};
    ui::Field RAdresseNum{this, "CanvasAdresse/RAdresseNum"};
    ui::Field RAdresseStreet{this, "CanvasAdresse/RAdresseStreet"};
    ui::Field RAdressCity{this, "CanvasAdresse/RAdressCity"};
    ui::Field RAdressePostalCode{this, "CanvasAdresse/RAdressePostalCode"};
    ui::Field RAdressCountry{this, "CanvasAdresse/RAdressCountry"};
    // Each of the five address fields has its own mark, so several can show at once.
    ui::Object RAdresseNumError{this, "CanvasAdresse/RAdresseNumError"};
    ui::Object RAdresseStreetError{this, "CanvasAdresse/RAdresseStreetError"};
    ui::Object RAdressCityError{this, "CanvasAdresse/RAdressCityError"};
    ui::Object RAdressePostalCodeError{this, "CanvasAdresse/RAdressePostalCodeError"};
    ui::Object RAdressCountryError{this, "CanvasAdresse/RAdressCountryError"};

    ui::Object CanvasEmail{this, "CanvasEmail"};
    // Three panels have a "loadingCircle", and the panel in the path is what tells them apart.
    ui::Object m_emailBusy{this, "CanvasEmail/loadingCircle"};
    ui::Field REmail{this, "CanvasEmail/REmail"};
    ui::Field Remail2{this, "CanvasEmail/Remail2"};
    // Two entries but three marks, because a refusal by the back end and a mismatch between the
    // entries are told apart from a fault in the address.
    ui::Object REmailError{this, "CanvasEmail/REmailError"};
    ui::Object REmailError2{this, "CanvasEmail/REmailError2"};     ///< Another account has the address.
    ui::Object RNewEmailError{this, "CanvasEmail/RNewEmailError"}; ///< The two entries differ.
    ui::Object CanvasEmailConfirmation{this, "CanvasEmailConfirmation"};
    ui::Label TxtResend{this, "TxtResend"};
    int m_resent = 0; ///< Each confirmation sent again adds its "...OK".
    ui::Object m_resendBusy{this, "CanvasEmailConfirmation/loadingCircle"};

    ui::Object CanvasMdp{this, "CanvasMdp"};
    ui::Object m_passwordBusy{this, "CanvasMdp/loadingCircle"};
    ui::Field RPassword{this, "CanvasMdp/RPassword"};
    // The new password has one entry here, where the email panel has two to compare.
    ui::Field RNewPassword{this, "CanvasMdp/RNewPassword"};
    ui::Object RPasswordError{this, "CanvasMdp/RPasswordError"};
    ui::Object RNewPasswordError{this, "CanvasMdp/RNewPasswordError"};
};

} // namespace velk
