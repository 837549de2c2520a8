/*
 * Declares the launch screen, whose start hands over to a coroutine that either signs in or calls
 * showWaysIn; QML drives the rest through the invokables.
 */
#pragma once

#include "platform/scene/Screen.h"

namespace velk {

/// The first screen: resumes the last sign-in, or offers the ways in.
class VelkUIDemarrage : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void SinscrireButton();
    Q_INVOKABLE void Inscription1Button();
    Q_INVOKABLE void ConnexionButton();
    Q_INVOKABLE void DemoButton();
    Q_INVOKABLE void showNoBddAccess() { CanvasNoBddAccess.show(); }
    Q_INVOKABLE void hideNoBddAccess() { CanvasNoBddAccess.hide(); }
    Q_INVOKABLE void showOpacite() { CanvasOpacite.show(); }
    Q_INVOKABLE void hideOpacite() { CanvasOpacite.hide(); }

protected:
    void start() override;

private:
    Routine IsUserKnown();
    // Also the handler of a failed sign-in, so it must hide the loading circle as well as show the
    // buttons.
    void showWaysIn();

    ui::Object boutonsInscription{this, "boutonsInscription"};
    ui::Object boutonsConnexion{this, "boutonsConnexion"};
    // This canvas and the next are touched only by the show and hide methods above, not by the
    // sign-in check.
    ui::Object CanvasNoBddAccess{this, "CanvasNoBddAccess"};
    ui::Object CanvasOpacite{this, "CanvasOpacite"};
    ui::Object loadingCircle{this, "loadingCircle"};
};

} // namespace velk
