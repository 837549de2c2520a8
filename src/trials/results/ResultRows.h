#pragma once

#include "backend/participants/ParticipantRecords.h"
#include "backend/results/ResultRecords.h"
#include "trials/results/ResultFormat.h"

#include <QSet>

#include <memory>

namespace velk {

/// A row of the results: a participant, with or without an account, or a team.
struct PanelUser {
    /// The result as shown, made from its place and value in the language in force.
    QString result() const;
    /// A value as the back end stores it, shown after the place.
    void setStored(const QString& storedValue);
    /// A value typed here, which shows no place.
    void setTyped(const QString& typedValue);
    /// Makes the search keys again, as after a change of language.
    void reword();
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
    QString value; ///< Stored or typed, without the place.
    bool typed = false;
    bool awarded = false;
    bool withheld = false; ///< The viewer may not see this result.
    bool mistyped = false;
    bool timeEntered = false; ///< A time field was left here: its placeholder takes the accent.

    QString nameKey;
    QString resultKey;
    int nameOrder = 0;
    int numberOrder = 0;
    std::shared_ptr<const ResultFormat> format;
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
    std::shared_ptr<const ResultFormat> m_format;
    bool m_seesAll;
    QList<PanelUser> m_rows;
    QSet<QString> m_teamsWithRow;
};

/// Shows the places and awards that a distribution returned.
void applyDistribution(QList<PanelUser>& rows, const QList<VelkUserResultsData>& results);

} // namespace velk
