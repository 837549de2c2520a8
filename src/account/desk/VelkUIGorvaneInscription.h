#pragma once

#include "account/desk/DeskScreen.h"

namespace velk {

struct VelkPreRegisterBody;

/// The desk's operator pre-registers a participant, and reads them their sign-in code.
class VelkUIGorvaneInscription : public DeskScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void OnClickValider();
    Q_INVOKABLE void ClearFormulaire();
    /// Opens the check-in screen.
    Q_INVOKABLE void GotoTrophyList();

private:
    void PreRegister(const VelkPreRegisterBody& body);
};

} // namespace velk
