/*
 * Holds a screen of two independent forms. One takes a code and signs in; the other, in
 * BlocGetCode, takes an address and a message, and gives way to BlocDemandSent once the request is
 * accepted. The inline handlers only show or hide a single object.
 */
#pragma once

#include "platform/scene/Screen.h"

namespace velk {

/// Signs in with a demonstration code, or asks the service for one.
class VelkUIIdentificationDemo : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void OnClickValidateCode();
    Q_INVOKABLE void OnClickReturn();
    Q_INVOKABLE void OnClickGetCode() { BlocGetCode.show(); }
    Q_INVOKABLE void HideBlocGetCode() { BlocGetCode.hide(); }
    Q_INVOKABLE void OnClickSendMail();
    Q_INVOKABLE void HideBlocDemandSent() { BlocDemandSent.hide(); }
    Q_INVOKABLE void OnValueChanged() { InputCodeError.hide(); }
    Q_INVOKABLE void OnEmailValueChanged() { EmailError.hide(); }

protected:
    void start() override;

private:
    void showCodeError(std::function<QString()> text);

    ui::Object BlocGetCode{this, "BlocGetCode"};
    ui::Object BlocDemandSent{this, "BlocDemandSent"};
    // Each of the two circles is also its form's busy flag: while it is shown, the form's button
    // does nothing.
    ui::Object LoadingCircle{this, "LoadingCircle"};
    ui::Object LoadingCircleBloc{this, "LoadingCircleBloc"};
    ui::Field InputCode{this, "InputCode"};
    ui::Field InputEmail{this, "InputEmail"};
    ui::Field InputContent{this, "InputContent"};
    ui::Label InputCodeError{this, "TxtCodeIncorrect"};
    ui::Object EmailError{this, "EmailError"};
    ui::Object m_sendError{this, "SendError"};
};

} // namespace velk
