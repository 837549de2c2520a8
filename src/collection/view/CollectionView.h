#pragma once

#include "backend/participants/ParticipantRecords.h"
#include "frame/filter/VelkClickImageCategorie.h"
#include "frame/menu/EventCodePrompt.h"
#include "platform/scene/Screen.h"

namespace velk {

/// What the list and the carrousel both do as they open: look for a new trophy, then offer the latest
/// invitation or, once after a sign-in by hand, ask for an event's code. Its scene holds CollectionPopups.
class CollectionView : public Screen, public CategoryFilterHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    using Screen::Screen;

    Q_INVOKABLE void OpenRegisterForTrialScene();
    Q_INVOKABLE void UnregisterForTrial();
    Q_INVOKABLE void OnClickSeeInvitedTrial();
    Q_INVOKABLE void RegisterWithCode();
    Q_INVOKABLE void HideBlocCodeEvent() { m_codePrompt.hide(); }
    Q_INVOKABLE virtual void HideSuccessfulRegistrationPopup() { m_registrationDone.hide(); }

protected:
    /// An empty text leaves the usual, translated one.
    struct Wording {
        QString registered;
        QString bibNote;
        QString bibLabel;
        QString teamLabel;
    };

    virtual Wording wording() const { return {}; }
    /// Also makes this view the one that the app opens on and returns to.
    void start() override;

private:
    Routine showNewtrophy();
    Routine GetLatestTrialInvitation();
    void showInvitation(const VelkLatestTrialInvitationData& invitation);
    void joinInvitedTrial();
    void formatSceneRegistration(const VelkTrialsData& trial, const QString& bibNumber);
    void registrationMeCallBack(bool success, const QString& bibNumber, bool resultCreated);

    VelkTrialsData latestTrial;
    VelkPreTrialUserData latestPreUser;

    ui::Object BlocInvitation{this, "BlocInvitation"};
    ui::Label TxtNomEvent{this, "BlocInvitation/TxtNomEvent"};
    ui::Label TxtDateEvent{this, "BlocInvitation/TxtDateEvent"};
    ui::Object m_joinFailure{this, "JoinFailure"};
    EventCodePrompt m_codePrompt{this};
    RegistrationDone m_registrationDone{this};
};

} // namespace velk
