/*
 * Fills the heading of a trial screen and loads the races that its selector moves between. The
 * heading comes first from the preferences; a successful request then replaces the list of races
 * and hands control to the screen's callback. One label serves as loading notice, race name and
 * error message, so whichever is written last is what shows.
 */
#include "trials/common/TrialBand.h"

#include "backend/call/Refusal.h"
#include "backend/trials/VelkTrialHelper.h"
#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "trophy/state/VelkTrialsManager.h"
#include "wizard/state/TrialDates.h"

namespace velk {

bool TrialBand::showCurrentTrial() const
{
    const auto& preferences = service<Preferences>();
    const bool several = preferences.integer(PreferenceKeys::TrialChildsCount) >= 2;
    EventName.setText(preferences.text(PreferenceKeys::TrialEventName));
    TrialName.setText(preferences.text(PreferenceKeys::TrialName));
    TrialName.setShown(!TrialName.text().isEmpty());
    // The stored date is written in the language of that moment; the trial's own is shown in today's.
    const std::optional<VelkTrialsData>& current = VelkTrialsManager::Instance().CurrentTrial;
    // The current trial may be another one than the preferences describe, so its date counts only
    // when the ids agree.
    if (current && current->id == preferences.text(PreferenceKeys::TrialId))
        showDate(current->date);
    else
        TrialDate.setText(preferences.text(PreferenceKeys::TrialDate));
    PanelSousEpreuve.setShown(several);
    return several;
}

// When the answer holds no race, neither callback runs. The texts are kept as bare pointers until
// the answer, so they must outlive the request; string literals do.
void TrialBand::GetChildsTrials(const QString& trialId, const TrialsParameters& filter, const Texts& texts,
                                std::function<void()> onLoaded, std::function<void()> onFailed)
{
    m_loading = true;
    enableArrows(false);
    loadingCircle.show();
    showTranslatedLabel("Loading");
    // The cleanup is chained before the handlers, since it clears the label that they may then
    // write to.
    accepted(VelkTrialsAPIClient::Instance().GetChildsTrials(accessToken(), filter, trialId, true))
        .always(m_screen,
                [this] {
                    m_loading = false;
                    loadingCircle.hide();
                    showLabel({});
                })
        .then(
            m_screen,
            [this, texts, onLoaded](const VelkTrialsResponse& reply) {
                // The list is replaced before onLoaded runs, because the callback reads it.
                ChildsTrial = reply.data;
                enableArrows(!ChildsTrial.isEmpty());
                if (!ChildsTrial.isEmpty())
                    onLoaded();
                else if (reply.hasData)
                    showTranslatedLabel(texts.noRace);
            },
            [=, this](const Failure& error) {
                // The retry holds copies of all the arguments and starts again from the loading
                // state.
                reportFailure(error, m_screen, "GetChildsTrials",
                              [=, this] { GetChildsTrials(trialId, filter, texts, onLoaded, onFailed); });
                log::error("VelkTrial - GetChildsTrials | error : " + error.message());
                showTranslatedLabel(texts.failure);
                // The default onFailed is empty, and calling an empty std::function throws.
                if (onFailed)
                    onFailed();
            });
}

void TrialBand::enableArrows(bool enabled) const
{
    PreviousRace.setAvailable(enabled);
    NextRace.setAvailable(enabled);
}

void TrialBand::showTranslatedLabel(const char* key) const
{
    TrialChilds.compose(translation(key));
}

void TrialBand::showDate(const QString& stored) const
{
    TrialDate.compose([stored] { return spelledDate(stored); });
}

// There is no range check: `index` must lie within ChildsTrial, which rules out an empty list.
void TrialBand::showRace(int index) const
{
    showLabel(VelkUIHelp::GetSubtrialNameToDisplay(ChildsTrial[index], ChildsTrial));
}

} // namespace velk
