#pragma once

#include "trials/common/TrialBand.h"
#include "trials/statistics/Histogram.h"

namespace velk {

/// How far a trial has reached its audience: five counters and a chart, for each race or for their sum.
class VelkUICommunicate : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    /// The five counts and the five heights of the chart; both empty until the counts are in.
    Q_PROPERTY(QVariantList counts MEMBER m_counts NOTIFY statsChanged)
    Q_PROPERTY(QVariantList bars MEMBER m_bars NOTIFY statsChanged)
    /// The `failureCause` of a count on show that could not be read; empty when none failed.
    Q_PROPERTY(QString failure MEMBER m_failure NOTIFY statsChanged)

public:
    Q_INVOKABLE void OnClickNextCategorie() { moveRace(1); }
    Q_INVOKABLE void OnClickPrevCategorie() { moveRace(-1); }
    Q_INVOKABLE void retourEvenements();
    Q_INVOKABLE void refresh() { scenes().load(sceneName()); }

Q_SIGNALS:
    void statsChanged();

protected:
    void start() override;

private:
    static constexpr int allRaces = -1;

    void GetStats(const QString& trialId);
    /// Reads again only the counters that failed; one retry covers all the races that went unanswered.
    void retryFailedStats();
    void moveRace(int step);
    void initializeCategorie();
    /// Draws the trials on show once all their counters are in.
    void ShowStats();
    void drawHistogram(const VelkUIStat& counts);

    TrialBand m_band{this};
    int categorieNumber = allRaces;
    QStringList m_shownIds;
    QHash<QString, VelkUIStat> ChildsStatsbyTrialId;
    QHash<QString, QString> m_failures; ///< The cause of each trial's failed read.
    int m_pending = 0;
    QVariantList m_counts;
    QVariantList m_bars;
    QString m_failure;

    ui::Label preinscritsTxt{this, "preinscritsTxt"};
    ui::Label preinscritsHisto{this, "preinscritsHisto"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Object PanelReturn{this, "PanelReturn"};
};

} // namespace velk
