#pragma once

#include "frame/reading/ListRead.h"
#include "medals/ranges/PlaceRange.h"
#include "medals/ranges/RangeChooser.h"
#include "platform/scene/RowModel.h"
#include "trophy/state/VelkTrialsManager.h"

namespace velk {

/// The trophies of a trial by range of places, and all that is done to a row (RangeList.qml and
/// RangePopups.qml). Changes are saved at once, through the trials manager.
class TrophyRanges : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a screen")
    Q_PROPERTY(velk::RangeChooser* chooser READ chooser CONSTANT)
    Q_PROPERTY(bool editable MEMBER m_editable NOTIFY changed)
    Q_PROPERTY(velk::ListRead* read READ read CONSTANT)

public:
    explicit TrophyRanges(Screen* screen);

    /// Blocks unless the list is cached. For an event with trials, it shows the one on display.
    void show(const VelkTrialsData& trial, bool editable);
    /// The placeholder is not counted. None while the list could not be read.
    std::optional<int> count() const
    {
        return m_read.ready() ? std::optional(std::max(m_rows.rowCount() - 1, 0)) : std::nullopt;
    }
    RangeChooser* chooser() { return &m_chooser; }
    ListRead* read() { return &m_read; }
    /// Empties the list, which says that it could not be read, and offers `again`.
    void showReadFailure(ListRead::Again again);

    Q_INVOKABLE void OnTrophyClick(const QString& trialTrophyId);
    Q_INVOKABLE void ShowChooseRank(const QString& trialTrophyId);
    Q_INVOKABLE void DeleteTrialTrophy(const QString& trialTrophyId);
    Q_INVOKABLE void ClickPreview(const QString& trialTrophyId);

Q_SIGNALS:
    void changed();

private:
    struct Row {
        QString id;
        float lower = 0;
        float upper = 0;
        QString trophyName;
        QImage picture;
        bool hasTrophy = false;
        bool deletable = false;
        QString trophyId;
    };

    void _DisplayTrialTrophies();
    void showEntries(const TrialTrophies& entries);
    Routine _LoadTrophiesBundle(Owner, TrialTrophies entries);
    TrialTrophyPtr select(const QString& trialTrophyId) const;

    Screen* m_screen;
    ui::List scrollViewObject{m_screen, "scrollViewObject"};
    ui::Object saving{m_screen, "blocLoading"};
    ui::Object notSaved{m_screen, "PanelEchec"};
    ui::Object m_notRead{m_screen, "NotRead"};
    RangeChooser m_chooser{m_screen};
    RowModel<Row> m_rows{{"entryId", &Row::id},
                         {"places", [](const Row& row) { return rankText(row.lower, row.upper); }},
                         {"trophyName", &Row::trophyName},
                         {"picture", &Row::picture},
                         {"hasTrophy", &Row::hasTrophy},
                         {"deletable", &Row::deletable}};
    VelkTrialsData m_trial;
    bool m_editable = false;
    ListRead m_read{this};
    Scope m_pictureLoad;
};

} // namespace velk
