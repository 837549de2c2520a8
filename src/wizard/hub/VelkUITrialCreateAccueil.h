#pragma once

#include "platform/scene/Screen.h"

namespace velk {

/// Where an organiser chooses between a public event, a private one and the catalogue.
class VelkUITrialCreateAccueil : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void onClickPublicEvent() { startEvent(false); }
    Q_INVOKABLE void onClickPrivateEvent() { startEvent(true); }
    Q_INVOKABLE void onClickCatalogue();
    /// After a read of the own events that was refused.
    Q_INVOKABLE void readEventsAgain();
    Q_INVOKABLE void hideEventsNotRead() { m_eventsNotRead.hide(); }

protected:
    void start() override;

private:
    void showMaximum(const QString& maximum) const;
    void startEvent(bool privateEvent);
    void GetUserOwnTrials(bool getPrivateEvents);

    ui::Label PrivateEventText{this, "PrivateEventText"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Object m_eventsNotRead{this, "EventsNotRead"};
    bool m_privateAsked = false;
};

} // namespace velk
