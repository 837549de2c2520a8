/*
 * Shows the trophy ranges of the current trial and leads to its sub-trials, participants and
 * scores. Starting hands the trial to the ranges, and every change they report redraws the count
 * and the band. Moving to another sub-trial changes the order kept in the trials manager and loads
 * this same scene again, so that order is state shared with other screens.
 */
#include "medals/ranges/VelkUITrialUserMedals.h"

#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Preferences.h"
#include "wizard/state/TrialDates.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrialUserMedals> scene(VelkParameters::TRIAL_USER_MEDALS,
                                                     "medals/ranges/TrialMedals.qml");

int childCount()
{
    return service<Preferences>().integer(VelkParameters::TrialChildsCount);
}

} // namespace

void VelkUITrialUserMedals::start()
{
    // A blank trial stands in when none is current. The id is taken from the preferences in either
    // case and replaces the one in the copy.
    VelkTrialsData trial = VelkTrialsManager::Instance().CurrentTrial.value_or(VelkTrialsData());
    trial.id = service<Preferences>().text(VelkParameters::TrialId);
    // Connected before the ranges are shown, so that a change reported during that call is not
    // missed.
    connect(&m_ranges, &TrophyRanges::changed, this, &VelkUITrialUserMedals::_DisplayTrialInfos);
    m_ranges.show(trial, trial.user_trial.add_trophies_permitted);
}

void VelkUITrialUserMedals::_DisplayTrialInfos() const
{
    // No count hides the label, while a count of 0 is still written out.
    const std::optional<int> count = m_ranges.count();
    TrophyCount.setShown(count.has_value());
    if (count)
        TrophyCount.compose([=, this] { return translate("MedalsTrophyCount", QString::number(*count)); });
    if (m_band.showCurrentTrial()) {
        m_band.showLabel(VelkTrialsManager::Instance().ChildNameToDisplay);
        m_band.showDate(VelkTrialsManager::Instance().ChildDateToDisplay);
    }
}

void VelkUITrialUserMedals::stepSubTrial(int step) const
{
    int& order = VelkTrialsManager::Instance().ChildrenOrder;
    // Orders run from 1 to childCount() and wrap round. With 3 children, a step of +1 from 3 gives
    // 4 and so 1, and a step of -1 from 1 gives 0 and so 3.
    order += step;
    if (order > childCount())
        order = 1;
    else if (order <= 0)
        order = childCount();
    scenes().load(sceneName());
}

void VelkUITrialUserMedals::retourEvenements()
{
    // The loading circle doubles as the busy flag, so a second call during the search does
    // nothing.
    if (loadingCircle.shown())
        return;
    loadingCircle.show();
    if (!wizard().FromDisplayOwnEvents)
        return scenes().load(VelkParameters::TRIAL_LIST);
    wizard()
        .findOwnEvents(wizard().DisplayPrivateEvents)
        .then(
            this, [](bool) { scenes().load(VelkParameters::TRIAL_LIST); },
            [this](const Failure& error) {
                // Hidden before the repeat is offered, since retourEvenements() returns at once
                // while the circle is shown.
                loadingCircle.hide();
                reportFailure(error, this, "retourEvenements", [this] { retourEvenements(); });
            });
}

void VelkUITrialUserMedals::GotoParticipants()
{
    scenes().load(VelkParameters::TRIAL_USER_LIST);
}

void VelkUITrialUserMedals::GotoScores()
{
    scenes().load(VelkParameters::TRIAL_RESULTS);
}

} // namespace velk
