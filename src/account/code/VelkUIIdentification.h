#pragma once

#include "account/state/Codes.h"
#include "account/state/RegistrationForm.h"
#include "platform/scene/Screen.h"

namespace velk {

/// Signs in with a participant's code, or registers a visitor for the event whose code is typed.
class VelkUIIdentification : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    /// 0 to 9 are digits, and 11 is the separator.
    Q_INVOKABLE void OnClickNumber(int num);
    Q_INVOKABLE void OnEffaceNumber();
    Q_INVOKABLE void OnAnnuleNumber();
    Q_INVOKABLE void onClickJeParticipe();
    Q_INVOKABLE void CodeOublie();
    Q_INVOKABLE void ButtonBack();
    Q_INVOKABLE void hideNoConnexionDialogBox() { NoConnexionDialogBox.hide(); }

    /// The same sign-in by address and password.
    void login(const QString& email, const QString& password);

protected:
    void start() override;

private:
    /// Without a `typed` code it takes the keypad's, as it stands after the wait.
    Routine ValideInscription(Owner, std::optional<ParticipantCode> typed);
    void codeFailed(const Failure& error);
    void GetTrialsByCode(const QString& codeT);
    void formatSceneRegistration(const VelkTrialsData& trial);
    void registrationCallBack(const RegistrationOutcome& outcome);
    void showKeys();
    void setBusy(bool busy);

    ParticipantCode m_keys;
    Scope m_pendingSignIn;
    bool m_busy = false;

    ui::Field inputCode{this, "inputCode"};
    ui::Label txtCode{this, "txtCode"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Object NoConnexionDialogBox{this, "NoConnexionDialogBox"};
    ui::Object panelCodeIncorrect{this, "panelCodeIncorrect"};
};

} // namespace velk
