#pragma once

#include "backend/trials/TrialRecords.h"

#include <QDateTime>
#include <QImage>

namespace velk {

/// A row of the list of trials.
struct PanelTrial {
    /// What the row's main button does.
    enum class Offer { SeeTrophy, AccessTrophy, RecoverTrophy, AlreadyIn, Join };

    explicit PanelTrial(const VelkTrialsData& trial);

    QString caption() const;
    QString detail() const;
    QString dateText() const;
    /// `key` comes from `searchKey`. The date is searched in French whatever the app's language.
    bool matches(const QString& key) const;

    VelkTrialsData Trial;
    QDateTime TrialDate;
    Offer offer;
    QImage picture;
};

} // namespace velk
