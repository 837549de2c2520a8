/*
 * Declares a form whose buttons QML calls directly. Signing in and changing scenes are done in the
 * source file, while the inline methods just show or hide one object each and keep no state. The
 * fields and objects are built with the screen and a name, and start fills the address in.
 */
#pragma once

#include "account/signin/SignInScreen.h"

namespace velk {

/// A plain sign-in form, without the way on to the sign-up.
class VelkUIConnexion : public SignInScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void ButtonConnexion();
    Q_INVOKABLE void ButtonBack();
    Q_INVOKABLE void ButtonMDP();
    Q_INVOKABLE void ButtonEchecConnexionOk() { NoConnexionDialogBox.hide(); }
    Q_INVOKABLE void showOpacite() { CanvasOpacite.show(); }
    Q_INVOKABLE void hideOpacite() { CanvasOpacite.hide(); }
    Q_INVOKABLE void showEchec() { CanvasEchec.show(); }
    Q_INVOKABLE void hideEchec() { CanvasEchec.hide(); }

protected:
    void start() override;

private:
    ui::Field RPassword{this, "RPassword"};
    ui::Field REmail{this, "REmail"};
    ui::Object RPasswordError{this, "RPasswordError"};
    ui::Object REmailError{this, "REmailError"};
    ui::Object CanvasOpacite{this, "CanvasOpacite"};
    ui::Object CanvasEchec{this, "CanvasEchec"};
};

} // namespace velk
