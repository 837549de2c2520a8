/*
 * Picks which trial of an event a screen shows, and keeps the drop-down in step with it. The
 * choice itself lives in VelkTrialsManager as ChildrenOrder, so it survives the reload of the
 * scene by which a switch takes effect. An event without an id is created first, and the reload
 * then opens it.
 */
#include "wizard/guests/TrialChoice.h"

#include "backend/trials/VelkTrialHelper.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "trophy/state/VelkTrialsManager.h"
#include "wizard/section/SectionOverlays.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {

std::optional<VelkTrialsData> TrialChoice::open()
{
    // A copy, so the caller can change the returned trial without touching the wizard's record.
    const VelkTrialsData event = *wizard().currentTrial;
    m_unread = false;
    if (event.id.isEmpty()) {
        createEvent();
        return {};
    }
    service<Preferences>().setInteger(VelkParameters::TrialChildsCount, event.children_trials_count);
    service<Preferences>().setText(VelkParameters::TrialId, event.id);
    if (event.children_trials_count <= 0)
        return event;

    auto& manager = VelkTrialsManager::Instance();
    // Trials that did not come are not an event without trials: nothing is shown until the retry reads them.
    if (const auto children = manager.childrenOf(event.id); !children.succeeded()) {
        // The retry holds the scene's name by value and does not need this object any more.
        reportFailure(children.failure(), m_screen, "open",
                      [scene = m_screen->sceneName()] { scenes().load(scene); });
        m_unread = true;
        return {};
    }
    const std::optional<VelkTrialsData> child = manager._GetChildToDisplay(event.id);
    QList<VelkTrialsData> trials;
    for (const TrialPtr& trial : std::as_const(wizard().ChildsTrial))
        trials << *trial;
    ChildrenDropdown.setOptions(VelkUIHelp::GetSubtrialsNamesToDisplay(trials));
    ChildrenDropdown.setShown(!trials.isEmpty());
    // Comes after the options are set, so that the index refers to the new list.
    restore();
    // Without a child to display, the event itself is shown.
    return child.value_or(event);
}

void TrialChoice::createEvent() const
{
    const QString scene = m_screen->sceneName();
    if (!wizard().creation)
        return log::warning(scene + " | no current trial");
    wizard().save(wizard().currentTrial).then(m_screen, [this, scene](bool created) {
        // The loaded scene calls open again, which this time finds the stored event's id.
        if (created)
            return scenes().load(scene);
        log::error(scene + " | the event could not be created");
        offerSaveRetry(m_screen, [this] { createEvent(); });
    });
}

bool TrialChoice::isShown(int index)
{
    // ChildrenOrder counts from 1 and the options from 0: option 2 is shown when ChildrenOrder is
    // 3.
    return index + 1 == VelkTrialsManager::Instance().ChildrenOrder;
}

void TrialChoice::switchTo(int index) const
{
    VelkTrialsManager::Instance().ChildrenOrder = index + 1;
    scenes().load(m_screen->sceneName());
}

void TrialChoice::restore() const
{
    // Undoes the user's pick when the switch was refused, as ChildrenOrder has not changed by
    // then.
    ChildrenDropdown.setIndex(VelkTrialsManager::Instance().ChildrenOrder - 1);
}

} // namespace velk
