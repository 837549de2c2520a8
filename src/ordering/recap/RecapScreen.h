#pragma once

#include "ordering/recap/RecapHelper.h"
#include "platform/scene/RowModel.h"
#include "platform/scene/Screen.h"

namespace velk {

/// The lines of one section. Those that wait for the back end hold their place, hidden, and are then
/// replaced.
class RecapLines : public RowModel<RecapPanel> {
public:
    RecapLines(const QList<RecapPanel>& panels, bool privateEvent);

    static RecapPanel awaited(const QString& name) { return {.name = name, .hidden = true}; }
    void replace(const QString& name, const QList<RecapPanel>& panels);
    void showPicture(const QString& name, const QImage& picture);
};

/// What both recaps share (Recap.qml): numbered sections, the reads that complete them, the count of what is
/// missing, and the taps that open the screen where it can be supplied.
class RecapScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(QAbstractItemModel* sections READ sections CONSTANT)

public:
    RecapScreen(const QString& name, bool privateEvent);

    QAbstractItemModel* sections() { return &m_sections; }
    Q_INVOKABLE void OnPointerClick(int section, const QString& panel);
    Q_INVOKABLE void OnClickBackPanel();

protected:
    using Panels = QList<RecapPanel>;

    void start() override;
    void retranslate() override;
    /// Adds the sections and names the counted reads.
    virtual void SetupDisplay(const VelkTrialsData& event) = 0;

    /// The title gets its number. `childNum` is the trial that a tap in the section selects.
    RecapLines* addSection(const QString& name, Words title, const Panels& panels, int childNum = -1);
    /// Loads the line's picture unless `id` is empty.
    void loadPicture(RecapLines* lines, const QString& panel, const QString& id);

    // Counted reads, which are made one at a time before the summary is written
    void checkSender(RecapLines* lines, const QString& email);
    void GetInvitesNumber(RecapLines* lines, const QString& trialId);
    void GetParticipantsNumber(RecapLines* lines, const QString& panel, const QString& trialId);
    void GetTrialTrophies(RecapLines* lines, const QString& trialId);

    static constexpr auto medalsPlace = "Medals";

private:
    struct Section {
        QString name;
        Words title;
        int childNum;
        std::shared_ptr<RecapLines> lines;
    };

    template <class Ask, class Show>
    void queueRead(const QString& trialId, Ask ask, Show show);
    Routine readThenCount();
    void CountAndDisplayErrorsAndWarnings();
    void showMedals(RecapLines* lines, const QString& trialId, QList<VelkTrialTrophy> medals);
    Routine DisplayTrialTrophy(RecapLines* lines, VelkTrialTrophy medal);

    const bool m_private;
    RowModel<Section> m_sections;
    QList<std::function<Promise<bool>()>> m_reads;
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Object PanelResume{this, "PanelResume"};
    ui::Label PanelErrors{this, "PanelErrors"};
    ui::Label PanelWarnings{this, "PanelWarnings"};
};

} // namespace velk
