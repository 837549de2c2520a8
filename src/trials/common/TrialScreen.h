#pragma once

#include "frame/reading/ListRead.h"
#include "trials/common/SearchableScreen.h"
#include "trials/common/TrialBand.h"

namespace velk {

/// What the participant list and the results share (TrialPage.qml): the trial on show and the viewer's rights
/// on it, the races of an event, the tabs, and the way back.
class TrialScreen : public SearchableScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool privateFlow READ privateFlow CONSTANT)
    Q_PROPERTY(bool raceKnown READ raceKnown NOTIFY raceChanged)
    Q_PROPERTY(velk::ListRead* read READ read CONSTANT)

public:
    using SearchableScreen::SearchableScreen;

    Q_INVOKABLE void OnClickNextCategorie() { moveRace(1); }
    Q_INVOKABLE void OnClickPrevCategorie() { moveRace(-1); }
    Q_INVOKABLE void GotoParticipants();
    Q_INVOKABLE void GotoScores();
    Q_INVOKABLE void GotoMedal();
    Q_INVOKABLE void retourEvenements();
    Q_INVOKABLE virtual void hidePanelBloc();
    void goBack() override { retourEvenements(); }
    static bool privateFlow();
    /// False while an event's race is not known, loading or failed: the trial on show is then the event.
    bool raceKnown() const { return !m_severalRaces || !m_band.ChildsTrial.isEmpty(); }
    /// The races, then the lines of the trial on show.
    ListRead* read() { return &m_read; }

Q_SIGNALS:
    void raceChanged();

protected:
    using Action = std::function<void()>;

    /// Takes the trial and the rights from the preferences. True for an event of several races.
    bool readContext();
    void GetChildsTrials(const TrialBand::Texts& texts);
    /// Shows `CurrentTrial`, which has just changed. Whatever belongs to the load is tied to `m_load`.
    virtual void showTrial() = 0;
    /// Reads the lines of the trial on show again, after a read that failed.
    virtual void readTrialAgain() = 0;
    /// Runs `action` once nothing would be lost by leaving the trial on show.
    virtual void whenFreeToLeave(Action action) { action(); }
    /// Where back leads in the flows that come before the list of trials; empty for none.
    virtual QString sceneOfFlow() const;
    /// Says how many lines the trial has when the viewer may see only some of them.
    void showCounts(int listed, int total);
    /// Says that the lines could not be read, beside a way to read them again. `operation` is reported,
    /// and `popup` tells of a refusal.
    void showReadFailure(const char* key, const Failure& error, const QString& operation,
                         const ui::Object* popup = nullptr);

    ListRead m_read{this};

    VelkTrialsData CurrentTrial;
    Scope m_load;

    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Label NoParticipant{this, "NoParticipant"};

private:
    void moveRace(int step);
    void initializeCategorie();
    void openTab(const QString& scene) const;
    void leave();

    TrialBand m_band{this};
    TrialBand::Texts m_raceTexts;
    bool m_severalRaces = false;
    int categorieNumber = 0;
    ui::Object PanelNoPublicInfo{this, "PanelNoPublicInfo"};
    ui::Object PanelNbreParticipants{this, "PanelNbreParticipants"};
    ui::Label ParticipantsCount{this, "ParticipantsCount"};
    ui::Label m_notRead{this, "TrialNotRead"};
};

} // namespace velk
