#pragma once

#include "account/signin/SignInScreen.h"
#include "backend/users/UserRecords.h"
#include "platform/async/InFlight.h"

namespace velk {

/// Asks for an address and a password: a known address signs in, a new one goes on to the sign-up.
class VelkUIInscription1 : public SignInScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    /// The look of the screen. The main button goes by the back end's answer, not by this.
    Q_PROPERTY(bool signingUp MEMBER m_signingUp NOTIFY lookChanged)

public:
    Q_INVOKABLE void onEndEditEmail();
    Q_INVOKABLE void ButtonNext();
    Q_INVOKABLE void ButtonBack();
    Q_INVOKABLE void ButtonMDP() { askForPassword(""); }
    Q_INVOKABLE void ButtonNouveauMdp() { askForPassword("NewMdp"); }
    Q_INVOKABLE void ButtonCodeOublie();
    Q_INVOKABLE void ButtonCodeBloc();
    Q_INVOKABLE void ButtonFaceBookBloc() { BlocFacebookOrientation.hide(); }
    Q_INVOKABLE void hideEchec() { NoConnexionDialogBox.hide(); }
    Q_INVOKABLE void hideEchecFB() { BlocCOnnexionFBEchouee.hide(); }
    Q_INVOKABLE void noEmailAdressFromFB();
    Q_INVOKABLE void ActivateEmailInputField() { REmail.focus(); }
    Q_INVOKABLE void ActivateMdpInputField() { RPassword.focus(); }

Q_SIGNALS:
    void lookChanged();

protected:
    void start() override;

private:
    void setSigningUp(bool signingUp);
    void keepTypedTexts() const;
    void continueAsNewUser();
    void showRefusedSignIn(const Failure& error);
    void askForPassword(const QString& kind);
    void sendForgottenCode(const QString& address);
    /// Runs `action` when the typed address has an account, and marks the address otherwise.
    void withKnownAddress(std::function<void(const QString&)> action);
    /// Whether the address has an account.
    Promise<VelkEmailResponse> lookUp(const QString& address);

    bool m_signingUp = false;
    InFlight<VelkEmailResponse> m_lookUp;
    Scope m_lookCheck;
    Scope m_recovery;

    ui::Field RPassword{this, "RPassword"};
    ui::Field REmail{this, "REmail"};
    ui::Object RPasswordError{this, "RPasswordError"};
    ui::Object REmailError{this, "REmailError"};
    ui::Object BlocFacebookOrientation{this, "BlocFacebookOrientation"};
    ui::Object BlocCodeOrientation{this, "BlocCodeOrientation"};
    ui::Object BlocCOnnexionFBEchouee{this, "BlocCOnnexionFBEchouee"};
    ui::Object codeNotSent{this, "CodeNotSent"};
    ui::Label txtCircle{this, "txtCircle"};
};

} // namespace velk
