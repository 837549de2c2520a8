/*
 * Declares the screen that offers the results found for a past trial and remembers the chosen one
 * by its id. QML shows the rows from a model and follows the choice through `selectedId`.
 */
#pragma once

#include "backend/results/ResultRecords.h"
#include "backend/trials/TrialRecords.h"
#include "platform/scene/RowModel.h"
#include "platform/scene/Screen.h"

namespace velk {

/// Looks for the results that match the user at a past trial, and lets them claim one of the best three.
class VelkUIUserTrophyRecoverChoice : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(QString selectedId MEMBER userResultIdSelected NOTIFY selectionChanged)

public:
    VelkUIUserTrophyRecoverChoice();

    Q_INVOKABLE void onClickChoix(int position);
    Q_INVOKABLE void onConfirmTrophyChoice();
    Q_INVOKABLE void unloadScene();

Q_SIGNALS:
    // To be emitted after each write to `userResultIdSelected` in C++, since a MEMBER property
    // does not notice such a write.
    void selectionChanged();

protected:
    void start() override;

private:
    void GetBestUserResults();
    void showCandidates(const QList<VelkRecoverData>& candidates);
    QString bibOrTeam(const VelkRecoverData2& result) const;

    VelkTrialsData m_trial;
    // Declared before `candidateList`, which gets its address in start, and therefore destroyed
    // after it.
    RowModel<VelkRecoverData2> m_candidates;
    // Empty until a row is clicked; confirming does nothing until then.
    QString userResultIdSelected;

    ui::List candidateList{this, "Candidates"};
    ui::Object searching{this, "Searching"};
    ui::Object PanelRetrievedTrophies{this, "PanelRetrievedTrophies"};
    ui::Object PanelNoTrophyMatch{this, "PanelNoTrophyMatch"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Object m_notClaimed{this, "PanelRetrievedTrophies/NotClaimed"};
};

} // namespace velk
