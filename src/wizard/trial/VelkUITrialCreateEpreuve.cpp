/*
 * Fills the form of one trial or of the event itself, and saves it before any move to another
 * screen. OnClickOK(), onClickPlus() and the section links all go through SaveCurrentTrial() and
 * hand it the step to take next. The result type is left to m_type, which can refuse the form and
 * so stop both the save and that step.
 */
#include "wizard/trial/VelkUITrialCreateEpreuve.h"

#include "frame/core/I18n.h"
#include "frame/core/VelkUIHelp.h"
#include "wizard/section/SectionDownloads.h"

namespace velk {

const SceneRegistration<VelkUITrialCreateEpreuve> scene(SceneNames::TRIAL_CREATE_EPREUVE,
                                                        "wizard/trial/TrialForm.qml");
const SceneRegistration<ResultTypeGuide> guideScene(SceneNames::TRIAL_CREATE_TRIAL_TYPE,
                                                    "wizard/trial/TrialTypeGuide.qml");

void VelkUITrialCreateEpreuve::fill()
{
    const VelkTrialsData& trial = *trialToUpdate;
    const bool isEvent = trialToUpdate == wizard().currentTrial;
    // The position counts from 0 and the title from 1, so child 0 is shown as number 1.
    Title.compose([isEvent, number = QString::number(wizard().currentChildTrialNum + 1)] {
        return isEvent ? translate("TrialSingleTitle") : translate("TrialNumberTitle", number);
    });
    panelPlus.setShown(isEvent);

    trialName.setText(trial.name.isEmpty() && isEvent ? trial.event_name : trial.name);
    trialSubname.setText(trial.subname);
    trialDate.compose([date = trial.date] { return VelkUIHelp::GetShownDate(date); });
    // An empty text stands for a trial without teams. A trial that uses teams but has none yet
    // shows "0".
    trialNbTeams.compose([teams = trial.use_teams ? QString::number(trial.teams.size()) : QString()] {
        return teams.isEmpty() ? translate("TrialNoTeams") : teams;
    });
    // The bib number takes precedence: a trial with both bib numbers and teams shows "TrialByBib".
    trialInscriptions.compose(translation(trial.use_bib_number    ? "TrialByBib"
                                          : trial.teams.isEmpty() ? "TrialAutomaticNumber"
                                                                  : "TrialByTeam"));
    m_type.load(trial);
    showOrganiserCount(this, trialNbOganizers, trial.id);
}

void VelkUITrialCreateEpreuve::OnClickOK()
{
    SaveCurrentTrial([this] { leave(); });
}

void VelkUITrialCreateEpreuve::onClickPlus()
{
    // The missing trials are requested from the step after the save, so they come after the form
    // has been written to the trial.
    SaveCurrentTrial([this] {
        follow(
            wizard().createMissingTrials(2), [] { scenes().load(SceneNames::TRIAL_CREATE_LIST_EPREUVE); },
            [this] { onClickPlus(); });
    });
}

void VelkUITrialCreateEpreuve::SaveCurrentTrial(Action next)
{
    // This comes before the fields are copied, so a click during a save does not alter the trial.
    if (saving())
        return;
    trialToUpdate->name = trialName.text();
    trialToUpdate->subname = trialSubname.text();
    // When the type is refused, no request is sent and next is dropped. The name and subname
    // already copied stay in the trial.
    if (m_type.writeTo(trialToUpdate->trial_type))
        follow(wizard().createTrialType(trialToUpdate), next, [this] { OnClickOK(); });
    else
        scrollViewObject.scrollToTop();
}

} // namespace velk
