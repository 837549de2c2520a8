#include "medals/ranges/VelkUITrialCreateAttributionMedals.h"

#include "backend/trials/VelkTrialHelper.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Preferences.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrialCreateAttributionMedals> scene(VelkParameters::TRIAL_MEDAL_ATTRIBUTION,
                                                                  "medals/ranges/Attribution.qml");

/// The holder's record of the trial on display. It holds none for an event's only trial, which is then as
/// read.
TrialPtr trialOnDisplay(const QString& eventId)
{
    VelkTrialsManager& trials = VelkTrialsManager::Instance();
    std::optional<VelkTrialsData> child = trials._GetChildToDisplay(eventId);
    // Trials held from an earlier read may lack one created since; a read that failed is not repeated.
    if (!child && trials.ChildrenTrialsByParentId.contains(eventId)) {
        trials.forgetChildren(eventId);
        child = trials._GetChildToDisplay(eventId);
    }
    if (!child)
        return nullptr;
    const QList<TrialPtr>& held = wizard().ChildsTrial;
    if (const auto found = std::ranges::find(held, child->id, &EditedTrial::id); found != held.end())
        return *found;
    // Among several, a trial that was read bears its label in place of its sub-name, and must not be saved
    // so.
    return wizard().currentTrial->children_trials_count == 1 ? std::make_shared<EditedTrial>(*child)
                                                             : nullptr;
}

} // namespace

VelkUITrialCreateAttributionMedals::VelkUITrialCreateAttributionMedals()
    : WizardSection(VelkParameters::CREATE_TRIAL_MEDAL_ATTRIBUTION_MANAGER)
{
}

void VelkUITrialCreateAttributionMedals::fill()
{
    const TrialPtr event = wizard().currentTrial;
    if (event->id.isEmpty())
        return createEventFirst();

    // The trials manager picks the trial on display by these two.
    service<Preferences>().setInteger(VelkParameters::TrialChildsCount, event->children_trials_count);
    service<Preferences>().setText(VelkParameters::TrialId, event->id);
    if (event->children_trials_count > 0) {
        // Blocks unless held. Trials that did not come leave the section saying so, behind the overlay.
        const auto children = VelkTrialsManager::Instance().childrenOf(event->id);
        if (!children.succeeded()) {
            EditResult.setAvailable(false);
            m_ranges.showReadFailure([this] { fill(); });
            return reportFailure(children.failure(), this, "fill", [this] { fill(); });
        }
    }
    m_shown = event->children_trials_count > 0 ? trialOnDisplay(event->id) : event;
    fillTrials();
    EditResult.setAvailable(m_shown != nullptr);
    ToggleEditResult(m_shown && m_shown->is_result_editable);
    m_ranges.show(*event, true);
}

void VelkUITrialCreateAttributionMedals::createEventFirst()
{
    EditResult.setAvailable(false);
    follow(
        wizard().CreateTrial(VelkTrialCreateManager::theEvent), [this] { scenes().load(sceneName()); },
        [this] { createEventFirst(); });
}

void VelkUITrialCreateAttributionMedals::fillTrials()
{
    QList<VelkTrialsData> children;
    for (const TrialPtr& child : wizard().ChildsTrial)
        children << *child;
    ChildrenDropdown.setOptions(VelkUIHelp::GetSubtrialsNamesToDisplay(children));
    ChildrenDropdown.setIndex(int(wizard().ChildsTrial.indexOf(m_shown)));
    ChildrenDropdown.setShown(children.size() > 1);
}

void VelkUITrialCreateAttributionMedals::OnChildSelect(int index)
{
    // A trial is found by its order, which need not be its position in the list.
    const int order = wizard().record(index)->order;
    if (std::exchange(VelkTrialsManager::Instance().ChildrenOrder, order) != order)
        scenes().load(sceneName());
}

Promise<bool> VelkUITrialCreateAttributionMedals::save()
{
    m_shown->is_result_editable = EditResult.isOn();
    wizard().currentChildTrialNum = int(wizard().ChildsTrial.indexOf(m_shown));
    return wizard().save(m_shown);
}

} // namespace velk
