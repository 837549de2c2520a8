/*
 * Declares the screen shown after help was sent, with the shared buttons here and the server call,
 * wording and way back left to subclasses. Two flags, one for each channel, limit the resending.
 */
#pragma once

#include "backend/call/VelkServerResponse.h"
#include "platform/scene/Screen.h"

namespace velk {

/// Tells that help was sent, and sends it again: once by e-mail and once by SMS.
class ReminderSent : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void ButtonRenvoyerEmail();
    Q_INVOKABLE void ButtonEnvoyerSms();
    Q_INVOKABLE void ButtonBlocPhoneSendSms();
    // Cancelling leaves m_smsUsed alone, so the SMS can still be asked for later.
    Q_INVOKABLE void ButtonBlocAnnuler() { blocPhone.hide(); }
    Q_INVOKABLE virtual void ButtonBack() = 0;
    Q_INVOKABLE void ButtonConnexion();
    Q_INVOKABLE void ButtonJaiUnCode();

protected:
    void start() override;
    virtual Promise<VelkEmptyResponse> send(const QString& address, bool bySms, const QString& phone) = 0;
    virtual QString emailSentLabel() const = 0;
    // Receives the failure, so that a subclass can word some refusals differently.
    virtual QString smsFailedLabel(const Failure& error) const = 0;

private:
    void sendOnce(bool bySms);

    bool isPhoneExists = false;
    // Both flags are set at the first attempt and not cleared, even when it fails.
    bool m_emailUsed = false;
    bool m_smsUsed = false;

    ui::Label emailTxt{this, "emailTxt"};
    ui::Label RenvoyerEmail{this, "RenvoyerEmail"};
    ui::Label EnvoyerSMS{this, "EnvoyerSMS"};
    ui::Field InputPhoneNumber{this, "InputPhoneNumber"};
    ui::Object blocPhone{this, "blocPhone"};
};

} // namespace velk
