/*
 * Declares the menus of the private flow: organise, then invite, then award. Sections are opened
 * through PrivateStep::open(), which records the step to come back to, whereas next and previous
 * replace the scene with a plain load. A new step therefore needs its neighbours' loads changed as
 * well as its own.
 */
#pragma once

#include "frame/core/VelkParameters.h"
#include "platform/scene/Screen.h"

namespace velk {

/// A menu of the private flow (StepPage.qml). Its sections return to it; moving between steps pushes nothing.
class PrivateStep : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    using Screen::Screen;

    Q_INVOKABLE void onClickServicePlus() { scenes().add(SceneNames::SERVICE_PLUS); }

protected:
    // The section returns to whichever step called, because the derived screen's own scene name is
    // passed on.
    void open(const QString& section) const;
};

// First step, so it has a way forward but none back to another step.
class VelkUITrialCreatePrivateOrganiser : public PrivateStep {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUITrialCreatePrivateOrganiser() : PrivateStep(ObjectNames::CREATE_PRIVATE_ORGANISER_MANAGER) {}

    Q_INVOKABLE void onClickEpreuve() { open(SceneNames::TRIAL_CREATE_PRIVATE_EPREUVE); }
    Q_INVOKABLE void onClickAdresse() { open(SceneNames::TRIAL_CREATE_ADDRESS); }
    Q_INVOKABLE void onClickEquipes() { open(SceneNames::TRIAL_CREATE_TEAM); }
    Q_INVOKABLE void onClickNextStep() { scenes().load(SceneNames::TRIAL_CREATE_PRIVATE_INVITER); }
};

// Middle step, linked both ways: back to organising and on to the award.
class VelkUITrialCreatePrivateInviter : public PrivateStep {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUITrialCreatePrivateInviter() : PrivateStep(ObjectNames::CREATE_PRIVATE_INVITER_MANAGER) {}

    Q_INVOKABLE void OnClickInvitedList() { open(SceneNames::TRIAL_CREATE_INVITES); }
    Q_INVOKABLE void OnClickSendInvitations() { open(SceneNames::TRIAL_CREATE_COMMUNICATION); }
    Q_INVOKABLE void onClickPreviousStep() { scenes().load(SceneNames::TRIAL_CREATE_PRIVATE_ORGANISER); }
    Q_INVOKABLE void onClickNextStep() { scenes().load(SceneNames::TRIAL_CREATE_PRIVATE_REMISE); }
};

// Last step. Its participants and results entries need more than a plain open(): they first make
// the wizard's trial current, and results also require a launched event.
class VelkUITrialCreatePrivateRemise : public PrivateStep {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUITrialCreatePrivateRemise() : PrivateStep(ObjectNames::CREATE_PRIVATE_REMISE_MANAGER) {}

    Q_INVOKABLE void OnClickTrophyCreation();
    Q_INVOKABLE void OnClickTrophyAttribution() { open(SceneNames::TRIAL_MEDAL_ATTRIBUTION); }
    Q_INVOKABLE void OnClickParticipants();
    Q_INVOKABLE void OnClickTrialResults();
    // Inside this body the parameter hides the inherited open(section). OnClickTrialResults()
    // passes true to show the panel.
    Q_INVOKABLE void ToggleBlocNotLaunched(bool open) { BlocNotLaunched.setShown(open); }
    // Loads the private event's hub, the screen that offers the launch.
    Q_INVOKABLE void GoToLaunchScene() { scenes().load(SceneNames::TRIAL_CREATE_PRIVATE); }
    Q_INVOKABLE void onClickPreviousStep() { scenes().load(SceneNames::TRIAL_CREATE_PRIVATE_INVITER); }

private:
    ui::Object BlocNotLaunched{this, "BlocNotLaunched"};
};

} // namespace velk
