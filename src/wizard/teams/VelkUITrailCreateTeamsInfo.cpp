/*
 * Shows the teams of the trial being edited as rows to add, change and remove. Each row pairs the
 * team as last stored with the name and number now typed. Changes stay in the rows until they are
 * saved; then the whole list is sent and replaces the stored teams, so leaving out a row is what
 * deletes its team.
 */
#include "wizard/teams/VelkUITrailCreateTeamsInfo.h"

#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "wizard/state/TrialDrafts.h"

#include <QCollator>

namespace velk {

const SceneRegistration<VelkUITrailCreateTeamsInfo> scene(VelkParameters::TRIAL_CREATE_TEAM_INFOS,
                                                          "wizard/teams/TrialCreateEquipeInfos.qml");

VelkUITrailCreateTeamsInfo::VelkUITrailCreateTeamsInfo()
    : WizardSection(VelkParameters::CREATE_TRIAL_TEAM_INFOS_MANAGER)
{
}

void VelkUITrailCreateTeamsInfo::fill()
{
    const TrialPtr trial = wizard().editedTrial();
    subTitle.setText(trial->name);
    QList<PanelTeam> rows;
    for (const VelkTeam& team : std::as_const(trial->teams))
        rows.append({team, team.team_name, team.team_number});
    showByName(rows);
}

void VelkUITrailCreateTeamsInfo::showByName(QList<PanelTeam> rows)
{
    // The key is the stored name, not the typed one, so a new name moves its row only after a save
    // and a refill. New rows share an empty key and keep their order.
    std::ranges::stable_sort(rows, QCollator(QLocale(I18n::GetLocale())),
                             [](const PanelTeam& row) { return row.team.team_name; });
    iTeamList.reset(rows);
}

void VelkUITrailCreateTeamsInfo::onClickAddTeam()
{
    if (!checkRows())
        return;
    // An incomplete row blocks the next one, and the nil id marks a team yet to be created.
    iTeamList.append({.team = {.id = drafts::nilId}});
    _ValueChanged = true;
}

void VelkUITrailCreateTeamsInfo::OnClickSupprimer(int num)
{
    if (!iTeamList.at(num))
        return;
    QList<PanelTeam> rows = iTeamList.all();
    rows.removeAt(num);
    onClickCross();
    showByName(rows);
    _ValueChanged = true;
}

void VelkUITrailCreateTeamsInfo::edit(int num, Column column, const QString& text)
{
    iTeamList.updateAt(num, [&](PanelTeam& row) { row.*column = text; });
    _ValueChanged = true;
}

void VelkUITrailCreateTeamsInfo::refuseDuplicate(int num, Column column)
{
    // The count includes the row itself, so 1 means unique. With "Lynx" in rows 0 and 2, checking
    // row 2 counts 2 and empties that field.
    const PanelTeam* row = iTeamList.at(num);
    if (!row || (row->*column).isEmpty() || std::ranges::count(iTeamList.all(), row->*column, column) == 1)
        return;
    edit(num, column, "");
    PanelDoublon.show();
}

bool VelkUITrailCreateTeamsInfo::checkRows()
{
    // An empty list passes, so the organiser can remove every team.
    if (!iTeamList.find([](const PanelTeam& row) { return row.name.isEmpty() || row.number.isEmpty(); }))
        return true;
    // The same tap may just have ended an edit and emptied a duplicate, which is told already.
    PanelInfoNonRenseignee.setShown(!PanelDoublon.shown());
    return false;
}

void VelkUITrailCreateTeamsInfo::OnClickOK()
{
    updateCurrentTrial([this] { leave(); });
}

void VelkUITrailCreateTeamsInfo::onClickServicePlus()
{
    updateCurrentTrial([this] {
        // The screen stays, and its new teams now have ids that the next save must send.
        fill();
        _ValueChanged = false;
        scenes().add(VelkParameters::SERVICE_PLUS);
    });
}

void VelkUITrailCreateTeamsInfo::updateCurrentTrial(Action next)
{
    // New teams have the nil id until the reply comes, so a second save during the first would
    // send them as new again.
    if (saving() || !checkRows())
        return;
    // The id comes from the stored team, the texts from the typed fields.
    QList<VelkTeam> teams;
    for (const PanelTeam& row : iTeamList.all())
        teams.append({.id = row.team.id, .team_number = row.number, .team_name = row.name});
    follow(wizard().storeTeams(wizard().editedTrial(), teams), next, [this] { OnClickOK(); });
}

void VelkUITrailCreateTeamsInfo::hideBlocsPanels()
{
    PanelDoublon.hide();
    PanelInfoNonRenseignee.hide();
}

} // namespace velk
