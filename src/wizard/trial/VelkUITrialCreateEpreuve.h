#pragma once

#include "frame/core/VelkParameters.h"
#include "wizard/section/WizardSection.h"
#include "wizard/trial/TrialTypePicker.h"

namespace velk {

/// One trial's name and result type, with links to its other sections. OK and every link save first.
class VelkUITrialCreateEpreuve : public WizardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUITrialCreateEpreuve() : WizardSection(ObjectNames::CREATE_EPREUVE_MANAGER) {}

    void OnClickOK() override;
    Q_INVOKABLE void onClickDates() { saveThenOpen(SceneNames::TRIAL_CREATE_DATES); }
    Q_INVOKABLE void onClickTeams() { saveThenOpen(SceneNames::TRIAL_CREATE_TEAM); }
    Q_INVOKABLE void onClickTrialType() { saveThenOpen(SceneNames::TRIAL_CREATE_TRIAL_TYPE); }
    Q_INVOKABLE void onClickTrialOrganizers() { saveThenOpen(SceneNames::TRIAL_CREATE_ORGA); }
    Q_INVOKABLE void onClickTrialInscriptions()
    {
        saveThenOpen(SceneNames::TRIAL_CREATE_EPREUVE_INSCRIPTION);
    }
    /// Splits an event of one trial into two trials.
    Q_INVOKABLE void onClickPlus();

protected:
    void fill() override;

private:
    void saveThenOpen(const QString& section) { SaveCurrentTrial(forwardTo(section)); }
    void SaveCurrentTrial(Action next);

    const TrialPtr trialToUpdate = wizard().editedTrial();
    TrialTypePicker m_type{this};
    ui::List scrollViewObject{this, "scrollViewObject"};
    ui::Label Title{this, "Title"};
    ui::Field trialName{this, "trialName"};
    ui::Field trialSubname{this, "trialSubname"};
    ui::Label trialDate{this, "trialDate"};
    ui::Label trialNbTeams{this, "trialNbTeams"};
    ui::Label trialNbOganizers{this, "trialNbOganizers"};
    ui::Label trialInscriptions{this, "trialInscriptions"};
    ui::Object panelPlus{this, "panelPlus"};
};

/// Explains the kinds of result and their formats.
class ResultTypeGuide : public WizardSection {};

} // namespace velk
