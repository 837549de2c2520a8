/*
 * Declares the base that the event hubs build on. A derived hub passes its name and the kind of
 * its event, extends start(), and may replace the first launch stage or the cross. The page calls
 * the invokable methods, and these lead to the shared launch, deletion and exit.
 */
#pragma once

#include "backend/trials/TrialRecords.h"
#include "frame/reading/ListRead.h"
#include "platform/scene/Screen.h"

namespace velk {

/// What the hubs of public and of private events share (HubPage.qml): the start of the back stack, the launch
/// in two stages, the deletion and the way out.
class HubScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(velk::ListRead* trials READ trials CONSTANT)

public:
    HubScreen(const QString& name, bool privateEvent) : Screen(name), m_private(privateEvent) {}

    // First stage: asks the server without launching. onClickConfirmLaunch() then sends the same
    // request with the launch turned on.
    Q_INVOKABLE virtual void onClickLaunchTrial() { LaunchTrial(false); }
    Q_INVOKABLE void onClickConfirmLaunch() { LaunchTrial(true); }
    Q_INVOKABLE void onClickEventCompleteContinue();
    Q_INVOKABLE void onClickDustbin();
    Q_INVOKABLE void onConfirmSuppression() { DeleteTrial(); }
    Q_INVOKABLE virtual void onClickCross() { clickReturnCallback(true); }

    Q_INVOKABLE void hidePanelBlocs() { PanelSupression.hide(); }
    Q_INVOKABLE void hideBlocEventMail() { BlocEventMail.hide(); }
    Q_INVOKABLE void hideBlocEventNoMail() { BlocEventNoMail.hide(); }
    Q_INVOKABLE void hideBlocEventIncomplet() { BlocEventIncomplet.hide(); }
    /// The read of the event's trials, which the wizard holds.
    ListRead* trials() { return &m_trials; }

protected:
    void start() override;
    // Read from the loading circle itself rather than from a flag, so anything that shows or hides
    // the circle also changes whether actions are accepted.
    bool busy() const { return loadingCircle.shown(); }
    void setBusy(bool busy) const;
    void LaunchTrial(bool launch);
    // Does nothing when `success` is false.
    void clickReturnCallback(bool success);

private:
    void watchTrialsRead();
    void readTrialsAgain();
    void showLaunchOutcome(bool launched, int mails) const;
    void DeleteTrial();

    // Fixed for the life of the screen. It decides the wizard's flow flags, the wording of the
    // popups and which own events are looked up on leaving.
    const bool m_private;
    ListRead m_trials{this};
    ui::Object PanelSupression{this, "PanelSupression"};
    ui::Object PanelCroixGrise{this, "PanelCroixGrise"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Object launchingLoader{this, "launchingLoader"};
    ui::Label BlocEventMail{this, "BlocEventMail"};
    ui::Label BlocEventNoMail{this, "BlocEventNoMail"};
    ui::Label BlocEventComplet{this, "BlocEventComplet"};
    ui::Object BlocEventIncomplet{this, "BlocEventIncomplet"};
    ui::Object m_notDeleted{this, "NotDeleted"};
    ui::Object m_trialsNotRead{this, "TrialsNotRead"};
    ui::Object LaunchTrialButton{this, "PanelLancerEvent"};
    ui::Label LaunchedTrialPanel{this, "LaunchedTrialPanel"};
};

} // namespace velk
