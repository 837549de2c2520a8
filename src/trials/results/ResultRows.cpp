/*
 * Builds the result rows that one viewer may see, and later merges the outcome of a distribution
 * into them. The constructor fixes the viewer's rights and one format shared by the rows;
 * participants are then filtered, sorted by name and turned into single rows or team rows. The
 * first row made for a team wins, so the participants have to be added before the list of teams if
 * members' ids are to be kept. Sort orders depend on the whole set, so they are computed when the
 * finished rows are copied out. The distribution then works on such a copy, not on the builder.
 */
#include "trials/results/ResultRows.h"

#include "frame/core/I18n.h"
#include "frame/core/TextSearch.h"
#include "platform/device/Log.h"
#include "trials/common/TrialRules.h"

namespace velk {
namespace {

// Sorts entries without a number after those with a smaller one: "7", "" and "12" give 7, 99999999
// and 12.
constexpr int noNumber = 99999999;

PanelUser rowOf(const VelkTrialUsersData2bis& entry)
{
    // An account keeps the contact and the registration in two records, while an entry without
    // account holds both in one, which is therefore passed twice below.
    const auto person = [](const auto& who, const auto& registration) {
        return UserScore{.bib_number = registration.bib_number,
                         .team_number = registration.team_number,
                         .email = who.email,
                         .first_name = who.first_name,
                         .last_name = who.last_name,
                         .phone_number = who.phone_number};
    };
    PanelUser row{.id = entry.user.id};
    if (entry.hasAccount()) {
        row.identity = person(entry.user, entry.trial_user);
        row.identity.trial_user_id = entry.trial_user.id;
    } else {
        row.identity = person(entry.pre_user, entry.pre_user);
        row.identity.pre_user_id = entry.pre_user.id;
    }
    row.name = row.identity.last_name + " " + row.identity.first_name;
    row.number = row.identity.bib_number;
    return row;
}

/// By value while every number is a whole number or missing, and alphabetically otherwise.
QList<int> numberOrders(const QStringList& numbers)
{
    QList<int> orders;
    for (const QString& number : numbers) {
        bool read = false;
        const int value = number.toInt(&read);
        // One number such as "12A" switches the whole list to alphabetical places, because values
        // and places cannot be compared with each other.
        if (!read && !number.isEmpty())
            return alphabeticalPlaces(numbers);
        orders << (read ? value : noNumber);
    }
    return orders;
}

/// An entry without an account has no name, and comes first.
QList<const VelkTrialUsersData2bis*> byName(const QList<const VelkTrialUsersData2bis*>& entries)
{
    QStringList names;
    for (const VelkTrialUsersData2bis* entry : entries)
        names << entry->user.last_name + " " + entry->user.first_name;
    // Each index receives its place in the sorted list. The places must be distinct and run from 0
    // to size - 1, as a shared one would leave a null pointer in the result. The pointers refer to
    // the caller's entries, which must outlive them.
    const QList<int> places = alphabeticalPlaces(names);
    QList<const VelkTrialUsersData2bis*> sorted(entries.size());
    for (qsizetype index = 0; index < entries.size(); ++index)
        sorted[places[index]] = entries[index];
    return sorted;
}

} // namespace

QString PanelUser::shownName() const
{
    return isTeam && name.isEmpty() ? translate("Number") + " : " + number : name;
}

QString PanelUser::result() const
{
    if (!format)
        return {};
    return typed ? format->shownValue(value) : format->getTextPlace(rank, value);
}

void PanelUser::setStored(const QString& storedValue)
{
    value = storedValue;
    typed = false;
    // The result key is made from the rank as well as the value, so the rank, the name and the
    // number must be set before this method is called.
    reword();
}

void PanelUser::setTyped(const QString& typedValue)
{
    value = typedValue;
    typed = true;
    reword();
}

void PanelUser::reword()
{
    // The line break keeps a search from matching across the end of the name and the start of the
    // number.
    nameKey = searchKey(shownName()) + '\n' + searchKey(bibText(number));
    resultKey = searchKey(result());
}

bool PanelUser::matches(const QString& key) const
{
    return key.isEmpty() || nameKey.contains(key) || resultKey.contains(key);
}

// Whoever may enter results sees all of them; for others it depends on the status of the results
// and on taking part. Teams count only if the trial uses them and has at least one.
ResultRows::ResultRows(const VelkTrialsData& trial, const QString& viewerId)
    : teamExist(trial.use_teams && !trial.teams.isEmpty()), m_trial(trial), m_viewerId(viewerId),
      m_format(std::make_shared<const ResultFormat>(trial.trial_type)),
      m_seesAll(trial.user_trial.input_results_permitted ||
                isOpenTo(trial.results_status, trial.participating))
{
}

bool ResultRows::isListed(const VelkTrialUsersData2bis& entry) const
{
    // Without full sight, viewers still see themselves and those they registered. The check for an
    // empty viewer id keeps it from matching accounts whose registering user is empty too.
    if (entry.hasAccount())
        return m_seesAll || entry.user.id == m_viewerId ||
               (!m_viewerId.isEmpty() && entry.user.registered_by_user_id == m_viewerId);
    if (entry.pre_user.id.isEmpty())
        log::error("VelkUITrialUsersList GetUsers Error: Cas impossible normalement !");
    return m_seesAll && !entry.pre_user.id.isEmpty();
}

void ResultRows::addParticipants(const QList<VelkTrialUsersData2bis>& entries)
{
    QSet<QString> listed;
    QSet<QString> teams;
    QSet<QString> listedTeams;
    QList<const VelkTrialUsersData2bis*> shown;
    for (const VelkTrialUsersData2bis& entry : entries) {
        const QString& id = entry.hasAccount() ? entry.user.id : entry.pre_user.id;
        const QString& team = entry.hasAccount() ? entry.trial_user.team_number : entry.pre_user.team_number;
        // Collected before the filter, so that the total includes teams this viewer may not see.
        teams << team;
        if (listed.contains(id) || !isListed(entry))
            continue;
        listed << id;
        listedTeams << team;
        shown << &entry;
    }
    // A team's row, and so its result, comes from its first member by name.
    for (const VelkTrialUsersData2bis* entry : byName(shown))
        addParticipant(*entry);
    // Participants without a team put an empty number in the sets, which is not a team to count.
    teams.remove("");
    listedTeams.remove("");
    lineCount = int(teamExist ? teams.size() : entries.size());
    shownLines = int(teamExist ? listedTeams.size() : listed.size());
}

void ResultRows::addParticipant(const VelkTrialUsersData2bis& entry)
{
    const auto& registration = entry.trial_user;
    // Hiding applies to single rows: a hidden participant is still shown to whoever enters results
    // and to themselves. In a team trial the flag is not consulted.
    if (teamExist)
        addTeam(rowOf(entry), registration.team_number, entry.result);
    else if (m_trial.user_trial.input_results_permitted || !registration.hidden ||
             registration.user_id == m_viewerId)
        add(rowOf(entry), entry.result);
}

void ResultRows::addTeams(const QList<VelkTrialUsersData5>& teams)
{
    // The list of teams holds every team's result, whoever asks. Where the results are closed to this viewer,
    // the members' rows are not shown, and the teams' places would give their results away all the same.
    for (const VelkTrialUsersData5& line : teams)
        addTeam({.withheld = !m_seesAll}, line.team.team_number,
                m_seesAll ? line.result : VelkTrialUsersData4());
}

void ResultRows::addTeam(PanelUser row, const QString& teamNumber, const VelkTrialUsersData4& result)
{
    if (teamNumber.isEmpty() || m_teamsWithRow.contains(teamNumber))
        return;
    m_teamsWithRow << teamNumber;
    const auto team = std::ranges::find(m_trial.teams, teamNumber, &VelkTeam::team_number);
    // A team that is unknown to the trial or has no name keeps an empty one, and shownName() then
    // falls back on its number.
    const bool named = team != m_trial.teams.end() && !team->team_name.isEmpty();
    row.isTeam = true;
    row.name = named ? team->team_name : QString();
    row.number = teamNumber;
    // The result is the whole team's, not that of the member who brought the row: the member's contact goes,
    // while a member without account keeps the id that the team's result is saved under.
    UserScore& identity = row.identity;
    identity.trial_user_id.clear();
    identity.email.clear();
    identity.first_name.clear();
    identity.last_name.clear();
    identity.phone_number.clear();
    identity.team_number = teamNumber;
    add(std::move(row), result);
}

void ResultRows::add(PanelUser row, const VelkTrialUsersData4& result)
{
    // The key is also the row's index in m_rows, which rows() uses to look up its orders, so rows
    // may be appended but not moved or erased.
    row.key = int(m_rows.size());
    row.rank = result.rank;
    row.format = m_format;
    // Comes after the rank and the format, which the search key needs, and before the award, which
    // requires a result that shows.
    row.setStored(result.rank_text);
    row.awarded =
        m_trial.user_trial.input_results_permitted && !row.result().isEmpty() && !result.trophy_id.isEmpty();
    m_rows << std::move(row);
}

QList<PanelUser> ResultRows::rows() const
{
    QStringList names;
    QStringList numbers;
    for (const PanelUser& row : m_rows) {
        names << row.shownName();
        numbers << row.number;
    }
    const QList<int> byName = alphabeticalPlaces(names);
    const QList<int> byNumber = numberOrders(numbers);
    QList<PanelUser> rows = m_rows;
    for (PanelUser& row : rows) {
        row.nameOrder = byName[row.key];
        row.numberOrder = byNumber[row.key];
    }
    return rows;
}

void applyDistribution(QList<PanelUser>& rows, const QList<VelkUserResultsData>& results)
{
    // Both maps point into the list, so it must not grow or be reordered while they are in use.
    QHash<QString, PanelUser*> byId;
    QHash<QString, PanelUser*> byTeam;
    for (PanelUser& row : rows) {
        // Cleared on every row first, so that a row the distribution does not mention loses its
        // earlier award.
        row.awarded = false;
        if (row.result().isEmpty())
            row.rank = 0;
        byId.insert(row.id + row.identity.pre_user_id, &row);
        if (row.isTeam)
            byTeam.insert(row.number, &row);
    }
    // Rows with no id of either kind, such as teams added from the list of teams, share the empty
    // key. Without this, a result lacking an id would land on one of them.
    byId.remove("");
    for (const VelkUserResultsData& result : results) {
        // The team number is tried first and the id is the fallback. Team rows never have an empty
        // number, so a result without a team goes by its id.
        PanelUser* row = byTeam.value(
            result.team_number, byId.value(result.user.id.isEmpty() ? result.pre_user.id : result.user.id));
        if (!row)
            continue;
        // Several results can reach the same team row: one trophy among them is enough for the
        // award, whereas the rank is that of the last.
        row->awarded |= !result.trophy.id.isEmpty();
        row->rank = result.rank;
        row->identity.team_number = result.team_number;
        // A distribution that gives neither place nor value leaves the row's own.
        if (row->format && !row->format->getTextPlace(result.rank, result.rank_text).isEmpty())
            row->setStored(result.rank_text);
    }
}

} // namespace velk
