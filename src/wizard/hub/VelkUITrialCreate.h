#pragma once

#include "backend/creation/CreationReplies.h"
#include "frame/core/VelkParameters.h"
#include "platform/scene/Screen.h"

namespace velk {

/// The home of one public event: its summary, a tile for each section, its launch and its deletion.
class VelkUITrialCreate : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUITrialCreate() : Screen("VelkUITrialCreateManager") {}

    Q_INVOKABLE void onClickDesignation() { open(SceneNames::TRIAL_CREATE_DESIGNATION); }
    Q_INVOKABLE void onClickDates() { open(SceneNames::TRIAL_CREATE_DATES); }
    Q_INVOKABLE void onClickEpreuves();
    Q_INVOKABLE void onClickMedalCreation();
    Q_INVOKABLE void onClickInvitations();
    Q_INVOKABLE void onClickCommunication() { open(SceneNames::TRIAL_CREATE_COMMUNICATION); }
    Q_INVOKABLE void onClickMedalAttribution() { open(SceneNames::TRIAL_MEDAL_ATTRIBUTION); }
    Q_INVOKABLE void onClickMedalDistributionMethod() { open(SceneNames::TRIAL_CREATE_DISTRIBUTION_METHOD); }
    Q_INVOKABLE void onClickMedalDistribution();
    Q_INVOKABLE void onClickSponsor() { open(SceneNames::TRIAL_CREATE_SPONSOR); }
    Q_INVOKABLE void onClickAdresse() { open(SceneNames::TRIAL_CREATE_ADDRESS); }
    Q_INVOKABLE void onClickOrganizer() { open(SceneNames::TRIAL_CREATE_ORGA); }
    Q_INVOKABLE void onClickVisibilite() { open(SceneNames::TRIAL_CREATE_VISIBILITE); }
    Q_INVOKABLE void onClickCG() { open(SceneNames::TRIAL_CREATE_CG); }
    Q_INVOKABLE void onClickRecap() { open(SceneNames::TRIAL_CREATE_RECAP); }
    Q_INVOKABLE void onClickServicePlus() { scenes().add(SceneNames::SERVICE_PLUS); }

    Q_INVOKABLE void onClickLaunchTrial() { LaunchTrial(false); }
    Q_INVOKABLE void onClickConfirmLaunch() { LaunchTrial(true); }
    Q_INVOKABLE void onClickEventCompleteContinue();
    Q_INVOKABLE void onClickDustbin();
    Q_INVOKABLE void onConfirmSuppression() { DeleteTrial(); }
    Q_INVOKABLE void onClickCross() { clickReturnCallback(true); }

    Q_INVOKABLE void hidePanelBlocs() { PanelSupression.hide(); }
    Q_INVOKABLE void hideBlocEventMail() { BlocEventMail.hide(); }
    Q_INVOKABLE void hideBlocEventIncomplet() { BlocEventIncomplet.hide(); }
    Q_INVOKABLE void hideBlocCustomNotAllowed() { BlocCustomNotAllowed.hide(); }

protected:
    void start() override;

private:
    void open(const QString& section) const;
    void showSummary(const VelkTrialsData& event);
    void GetPreUsersCount(const QString& trialId);
    void GetCommunicationStatus(const QString& trialId);
    void setBusy(bool busy) const;
    void LaunchTrial(bool launch);
    void showLaunchOutcome(bool launched, int mails) const;
    void DeleteTrial();
    void clickReturnCallback(bool success);

    ui::Label formTitle{this, "Title"};
    ui::Label formSubTitle{this, "Subtitle"};
    ui::Label txtName{this, "txtName"};
    ui::Label txtDate{this, "txtDate"};
    ui::Label txtTrials{this, "txtTrials"};
    ui::Label txtInvites{this, "txtInvites"};
    ui::Label txtInvitations{this, "txtInvitations"};
    ui::Label txtSponsor{this, "txtSponsor"};
    ui::Label txtAdress{this, "txtAdress"};
    ui::Label txtOrganizers{this, "txtOrganizers"};
    ui::Label txtVisibility{this, "txtVisibility"};
    ui::Label txtCG{this, "txtCG"};
    ui::Object PanelSupression{this, "PanelSupression"};
    ui::Object PanelCroixGrise{this, "PanelCroixGrise"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Object launchingLoader{this, "launchingLoader"};
    ui::Label BlocEventMail{this, "BlocEventMail"};
    ui::Label BlocEventComplet{this, "BlocEventComplet"};
    ui::Object BlocEventIncomplet{this, "BlocEventIncomplet"};
    ui::Object BlocCustomNotAllowed{this, "BlocCustomNotAllowed"};
    ui::Object LaunchTrialButton{this, "PanelLancerEvent"};
    ui::Label LaunchedTrialPanel{this, "LaunchedTrialPanel"};
};

} // namespace velk
