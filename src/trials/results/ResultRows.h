#pragma once

#include "backend/participants/ParticipantRecords.h"
#include "backend/results/ResultRecords.h"
#include "trials/results/ResultFormat.h"

#include <QSet>

namespace velk {

/// A row of the results: a participant, with or without an account, or a team.
struct PanelUser {
    void setResult(const QString& text);
    bool matches(const QString& key) const;
    /// The name, or for a team without one its number, in the language in force.
    QString shownName() const;

    int key = 0; ///< Names the row whatever the order and the filter.
    QString id;  ///< Of the account.
    UserScore identity;
    QString name; ///< Empty for a team without a name.
    QString number;
    bool isTeam = false;

    int rank = 0;
    QString result; ///< As shown.
    bool awarded = false;
    bool withheld = false; ///< The viewer may not see this result.
    bool mistyped = false;
    bool timeEntered = false; ///< A time field was left here: its placeholder takes the accent.

    QString nameKey;
    QString resultKey;
    int nameOrder = 0;
    int numberOrder = 0;
};

/// Turns the back end's lists into the rows that one viewer may see.
class ResultRows {
public:
    /// `trial` holds the viewer's rights.
    ResultRows(const VelkTrialsData& trial, const QString& viewerId);

    void addParticipants(const QList<VelkTrialUsersData2bis>& entries);
    /// Gives a row to each team that has none yet.
    void addTeams(const QList<VelkTrialUsersData5>& teams);
    /// With their sort keys.
    QList<PanelUser> rows() const;

    const bool teamExist;
    int lineCount = 0;  ///< Participants, or teams, whether or not the viewer may see them.
    int shownLines = 0; ///< Those that the viewer may see.

private:
    bool isListed(const VelkTrialUsersData2bis& entry) const;
    void addParticipant(const VelkTrialUsersData2bis& entry);
    void addTeam(PanelUser row, const QString& teamNumber, const VelkTrialUsersData4& result);
    void add(PanelUser row, const VelkTrialUsersData4& result);

    VelkTrialsData m_trial;
    QString m_viewerId;
    ResultFormat m_format;
    bool m_seesAll;
    QList<PanelUser> m_rows;
    QSet<QString> m_teamsWithRow;
};

/// Shows the places and awards that a distribution returned.
void applyDistribution(QList<PanelUser>& rows, const QList<VelkUserResultsData>& results,
                       const ResultFormat& format);

} // namespace velk
