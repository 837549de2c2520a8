#pragma once

#include "backend/call/VelkServerResponse.h"
#include "platform/scene/Screen.h"

namespace velk {

/// Asks for the address of a user who cannot sign in, and has help sent to it.
class ReminderRequest : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void ButtonConfirmer();
    Q_INVOKABLE virtual void ButtonBack() = 0;

protected:
    void start() override;
    virtual void request(const QString& address) = 0;
    /// Opens `sentScene` after any answer but the refusal `notFound`: the user can send again from there.
    void follow(const Promise<VelkEmptyResponse>& sending, const QString& notFound, const QString& sentScene);
    void fail(const ui::Object& mark);

    ui::Field emailDestinataire{this, "emailDestinataire"};
    ui::Object REmailError2{this, "REmailError2"}; ///< Unknown address.
    ui::Object REmailError3{this, "REmailError3"}; ///< The address could not be checked.
    ui::Object notSent{this, "NotSent"};

private:
    ui::Object REmailError{this, "REmailError"};
    ui::Object loadingCircle{this, "loadingCircle"};
};

} // namespace velk
