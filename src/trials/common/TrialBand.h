#pragma once

#include "backend/trials/TrialRecords.h"
#include "platform/scene/Screen.h"

namespace velk {

/// The heading of a screen about the current trial, with the selector of an event's races
/// (TrialBandView.qml).
class TrialBand {
public:
    /// Translation keys.
    struct Texts {
        const char* noRace;
        const char* failure;
    };

    explicit TrialBand(Screen* screen) : m_screen(screen) {}

    /// Shows what the preferences say of the current trial. True for an event of several races.
    bool showCurrentTrial() const;
    /// `onLoaded` runs when there is at least one race, `onFailed` when they could not be read. Until the
    /// answer the screen's "loadingCircle" shows it, and `loading` holds: what the screen does then would act
    /// on the event in place of a race. The race arrows are unavailable until there are races to move
    /// between.
    void GetChildsTrials(const QString& trialId, const TrialsParameters& filter, const Texts& texts,
                         std::function<void()> onLoaded, std::function<void()> onFailed = {});
    void showRace(int index) const;
    void enableArrows(bool enabled) const;
    /// A race's name.
    void showLabel(const QString& label) const { TrialChilds.setText(label); }
    void showTranslatedLabel(const char* key) const;
    /// A date as the server writes it.
    void showDate(const QString& stored) const;

    bool loading() const { return m_loading; }

    QList<VelkTrialsData> ChildsTrial;

private:
    Screen* m_screen;
    bool m_loading = false;
    ui::Object loadingCircle{m_screen, "loadingCircle"};
    ui::Label EventName{m_screen, "Title"};
    ui::Label TrialName{m_screen, "TrialName"};
    ui::Label TrialDate{m_screen, "TrialDate"};
    ui::Label TrialChilds{m_screen, "TrialChilds"};
    ui::Object PanelSousEpreuve{m_screen, "PanelSousEpreuve"};
    ui::Object PreviousRace{m_screen, "PreviousRace"};
    ui::Object NextRace{m_screen, "NextRace"};
};

} // namespace velk
