/*
 * Declares the public event's hub on top of the shared one. Tiles that need no preparation are
 * written here as a single call to open() with their section; those that must first check a right,
 * reset a flag or choose between two pages are defined in the source file. The labels below are
 * filled by showSummary(), two of them only once a reply has come.
 */
#pragma once

#include "frame/core/VelkParameters.h"
#include "wizard/hub/HubScreen.h"

namespace velk {

/// The home of one public event: its summary, a tile for each section, its launch and its deletion.
class VelkUITrialCreate : public HubScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    // The false makes this the hub of a public event, so the base raises FromCreatePublicTrial and
    // uses the public wording.
    VelkUITrialCreate() : HubScreen("VelkUITrialCreateManager", false) {}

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
    // Added to the hub instead of loaded in its place, and without going through the wizard's
    // navigation.
    Q_INVOKABLE void onClickServicePlus() { scenes().add(SceneNames::SERVICE_PLUS); }

    Q_INVOKABLE void hideBlocCustomNotAllowed() { BlocCustomNotAllowed.hide(); }

protected:
    void start() override;

private:
    // Gives the wizard this scene's name along with the section, so it knows which scene the step
    // started from.
    void open(const QString& section) const;
    void showSummary(const VelkTrialsData& event);
    void GetPreUsersCount(const QString& trialId);
    void GetCommunicationStatus(const QString& trialId);

    ui::Label formTitle{this, "Title"};
    // Holds the event's name, as txtName does; the title above it says whether the event is being
    // created or edited.
    ui::Label formSubTitle{this, "Subtitle"};
    ui::Label txtName{this, "txtName"};
    ui::Label txtDate{this, "txtDate"};
    ui::Label txtTrials{this, "txtTrials"};
    // "0" for an unsaved event, otherwise set when the count of guests arrives.
    ui::Label txtInvites{this, "txtInvites"};
    // Left as the scene made it for an unsaved event or when its read fails.
    ui::Label txtInvitations{this, "txtInvitations"};
    ui::Label txtSponsor{this, "txtSponsor"};
    ui::Label txtAdress{this, "txtAdress"};
    ui::Label txtOrganizers{this, "txtOrganizers"};
    ui::Label txtVisibility{this, "txtVisibility"};
    ui::Label txtCG{this, "txtCG"};
    // Shown in place of the medal designer when the event's services do not include custom medals.
    ui::Object BlocCustomNotAllowed{this, "BlocCustomNotAllowed"};
};

} // namespace velk
