#pragma once

#include "backend/trials/TrialRecords.h"
#include "platform/scene/Screen.h"

#include <optional>

namespace velk {

/// The drop-down "ChildrenDropdown" of the screens that show an event one trial at a time.
class TrialChoice {
public:
    explicit TrialChoice(Screen* screen) : m_screen(screen), ChildrenDropdown(screen, "ChildrenDropdown") {}

    /// The trial to show: the chosen one, or else the event. None for an event that is not stored; a new one
    /// is then created, and the scene loaded again. None too when the event's trials could not be read.
    std::optional<VelkTrialsData> open();
    /// The last `open` found nothing to show because the event's trials could not be read.
    bool unread() const { return m_unread; }
    static bool isShown(int index);
    /// Loads the scene again, on that option's trial.
    void switchTo(int index) const;
    /// Puts the drop-down back on the trial that is shown.
    void restore() const;

private:
    void createEvent() const;

    Screen* m_screen;
    bool m_unread = false;
    ui::Choice ChildrenDropdown;
};

} // namespace velk
