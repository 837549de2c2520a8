#pragma once

#include "platform/scene/RowModel.h"
#include "wizard/section/WizardSection.h"

namespace velk {

/// A row of the list of teams: the record as it is stored, and what its two fields hold.
struct PanelTeam {
    VelkTeam team;
    QString name;
    QString number;
};

/// Edits the teams of a trial on screen, then replaces the stored list in one request.
class VelkUITrailCreateTeamsInfo : public WizardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(QAbstractItemModel* teams READ teams CONSTANT)
    Q_PROPERTY(bool deleting MEMBER m_deleting NOTIFY deletingChanged)

public:
    VelkUITrailCreateTeamsInfo();

    QAbstractItemModel* teams() { return &iTeamList; }

    Q_INVOKABLE void onClickAddTeam();
    Q_INVOKABLE void onClickDustbin() { setProperty("deleting", true); }
    Q_INVOKABLE void onClickCross() { setProperty("deleting", false); }
    Q_INVOKABLE void OnClickSupprimer(int num);
    Q_INVOKABLE void editTeamName(int num, const QString& text) { edit(num, &PanelTeam::name, text); }
    Q_INVOKABLE void editTeamNumber(int num, const QString& text) { edit(num, &PanelTeam::number, text); }
    Q_INVOKABLE void onDeselectTeamName(int num) { refuseDuplicate(num, &PanelTeam::name); }
    Q_INVOKABLE void onDeselectTeamNumber(int num) { refuseDuplicate(num, &PanelTeam::number); }
    Q_INVOKABLE void onClickServicePlus();
    Q_INVOKABLE void hideBlocsPanels();
    void OnClickOK() override;

Q_SIGNALS:
    void deletingChanged();

protected:
    void fill() override;

private:
    using Column = QString PanelTeam::*;

    void showByName(QList<PanelTeam> rows);
    void edit(int num, Column column, const QString& text);
    void refuseDuplicate(int num, Column column);
    /// Tells the user when a row is not complete.
    bool checkRows();
    void updateCurrentTrial(Action next);

    RowModel<PanelTeam> iTeamList{{"name", &PanelTeam::name}, {"number", &PanelTeam::number}};
    bool m_deleting = false;
    ui::Label subTitle{this, "Subtitle"};
    ui::Object PanelDoublon{this, "PanelDoublon"};
    ui::Object PanelInfoNonRenseignee{this, "PanelInfoNonRenseignee"};
};

} // namespace velk
