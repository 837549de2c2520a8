/*
 * Declares the help request form, whose toggles say which tasks the user wants help with. QML
 * calls the handlers; the fields and toggles hold the whole request until it is sent, and nothing
 * is written to the wizard's records.
 */
#pragma once

#include "frame/core/ObjectNames.h"
#include "frame/router/RouterTargets.h"
#include "platform/scene/Screen.h"

namespace velk {

/// An organiser asks the service's staff for help. It opens over another screen.
class VelkUIServicePlus : public Screen, public BackTarget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool privateFlow READ privateFlow CONSTANT)

public:
    VelkUIServicePlus() : Screen(ObjectNames::SERVICE_PLUS_MANAGER) {}

    // As the bodies show, On handlers switch a toggle off and Off handlers switch it on.
    Q_INVOKABLE void onClickEventOn() { eventCreateHelp.setOn(false); }
    Q_INVOKABLE void onClickEventOff() { eventCreateHelp.setOn(true); }
    Q_INVOKABLE void onClickTeamOn() { teamHelp.setOn(false); }
    Q_INVOKABLE void onClickTeamOff() { teamHelp.setOn(true); }
    Q_INVOKABLE void onClickResultOn() { resultsHelp.setOn(false); }
    Q_INVOKABLE void onClickResultOff() { resultsHelp.setOn(true); }
    Q_INVOKABLE void onClickMedalOn() { medalHelp.setOn(false); }
    Q_INVOKABLE void onClickMedalOff() { medalHelp.setOn(true); }
    Q_INVOKABLE void onClickSendButton();
    Q_INVOKABLE void hideBlocs();
    // Closes this screen alone, without moving the wizard back a step and without asking about
    // unsent text.
    Q_INVOKABLE void onClickBackPanel() { unloadScene(); }
    void goBack() override { onClickBackPanel(); }
    static bool privateFlow();

protected:
    void start() override;

private:
    // Reads the inputs at the moment of the call, so it must run after the user has finished
    // typing.
    QString mailBody() const;

    ui::Field email{this, "email"};
    ui::Field eventName{this, "eventName"};
    ui::Field phoneNumber{this, "phoneNumber"};
    ui::Field comments{this, "comments"};
    ui::Toggle eventCreateHelp{this, "eventCreateHelp"};
    ui::Toggle teamHelp{this, "teamHelp"};
    ui::Toggle resultsHelp{this, "resultsHelp"};
    ui::Toggle medalHelp{this, "medalHelp"};
    ui::Object PanelDemandSended{this, "PanelDemandSended"};
    ui::Object PanelSendError{this, "PanelSendError"};
    // Also serves as the "sending" flag that onClickSendButton() checks.
    ui::Object loadingCircle{this, "loadingCircle"};
};

} // namespace velk
