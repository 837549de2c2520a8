#pragma once

#include "frame/core/VelkParameters.h"
#include "frame/router/RouterTargets.h"
#include "wizard/hub/HubScreen.h"

namespace velk {

/// The home of a private event: its name, which is saved on every way out, and its three steps.
class VelkUITrialCreatePrivateEvent : public HubScreen, public BackTarget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUITrialCreatePrivateEvent() : HubScreen(ObjectNames::CREATE_PRIVATE_EVENT_MANAGER, true) {}

    Q_INVOKABLE void OnInputValueChanged() { ValueChanged = true; }
    Q_INVOKABLE void onClickOrganizeEvent() { open(SceneNames::TRIAL_CREATE_PRIVATE_ORGANISER); }
    Q_INVOKABLE void onClickInviteParticipants() { open(SceneNames::TRIAL_CREATE_PRIVATE_INVITER); }
    Q_INVOKABLE void onClickGererRemiseDePrix() { open(SceneNames::TRIAL_CREATE_PRIVATE_REMISE); }
    Q_INVOKABLE void onClickRecap() { open(SceneNames::TRIAL_CREATE_PRIVATE_RECAP); }
    void onClickLaunchTrial() override;
    /// The retry of the popup that tells a failed save of the name.
    Q_INVOKABLE void retrySave();
    void onClickCross() override { onClickReturn(); }
    void goBack() override { onClickReturn(); }

protected:
    void start() override;

private:
    void open(const QString& SceneToOpen);
    void onClickReturn();
    /// Does `next` once the name has passed its check and, when it changed, is stored; a failed save is
    /// shown.
    void saveNameThen(std::function<void()> next);

    bool ValueChanged = false;
    std::function<void()> m_afterSave; ///< What the last save of the name that failed was to lead to.
    ui::Field eventName{this, "eventName"};
    ui::Label nameError{this, "eventName/PanelLigneIncorrect"};
    ui::Object PanelRecap{this, "PanelRecap"};
    ui::Object nameNotSaved{this, "NameNotSaved"};
};

} // namespace velk
