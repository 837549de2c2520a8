#pragma once

#include "backend/trials/TrialRecords.h"
#include "platform/scene/Screen.h"

namespace velk {

/// The popup that asks for an event's code (EventCodePopup.qml), as a member of the screen that holds it.
class EventCodePrompt {
public:
    using OnFound = std::function<void(const VelkTrialsData&)>;

    explicit EventCodePrompt(Screen* screen) : m_screen(screen) {}

    void show() const { BlocCodeEvent.show(); }
    void hide() const { BlocCodeEvent.hide(); }
    QString code() const { return inputCode.text(); }
    bool busy() const { return blocCodeLoadingCircle.shown(); }
    void showBusy() const { blocCodeLoadingCircle.show(); }
    /// The code is wrong, or with a `cause` ("lost", "refused") could not be checked.
    void showIncorrect(const QString& cause = {}) const;

    /// Looks the typed code up. When it names exactly one event, that becomes the user's
    /// `trialToRecoverTrophy`, the popup closes and `onFound` runs.
    void findEvent(OnFound onFound) const;

private:
    Screen* m_screen;
    ui::Object BlocCodeEvent{m_screen, "BlocCodeEvent"};
    ui::Field inputCode{m_screen, "BlocCodeEvent/inputCode"};
    ui::Object blocCodeLoadingCircle{m_screen, "BlocCodeEvent/blocCodeLoadingCircle"};
    ui::Object panelCodeIncorrect{m_screen, "BlocCodeEvent/panelCodeIncorrect"};
};

/// The popup that confirms a registration and tells the bib number (RegistrationDonePopup.qml).
class RegistrationDone {
public:
    explicit RegistrationDone(Screen* screen) : m_screen(screen) {}

    /// A `message` replaces the usual one.
    void show(const QString& bibNumber, const QString& message = {}) const;
    void hide() const { PanelEnregistrementReussi.hide(); }

private:
    Screen* m_screen;
    ui::Object PanelEnregistrementReussi{m_screen, "PanelEnregistrementReussi"};
    ui::Label TxtEnregistrementReussi{m_screen, "TxtEnregistrementReussi"};
    ui::Label NumeroParticipant{m_screen, "NumeroParticipant"};
};

} // namespace velk
