#pragma once

#include "medals/ranges/TrophyRanges.h"
#include "wizard/section/WizardSection.h"

namespace velk {

/// The wizard's section that gives trophies to ranges of places. Rows are saved as they change: OK and back
/// concern only the switch that lets participants correct their results.
class VelkUITrialCreateAttributionMedals : public WizardSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(velk::TrophyRanges* ranges READ ranges CONSTANT)

public:
    VelkUITrialCreateAttributionMedals();

    Q_INVOKABLE void OnChildSelect(int index);
    Q_INVOKABLE void ToggleEditResult(bool canEdit) { EditResult.setOn(canEdit); }

    TrophyRanges* ranges() { return &m_ranges; }

protected:
    void fill() override;
    Promise<bool> save() override;

private:
    void createEventFirst();
    void fillTrials();

    ui::Choice ChildrenDropdown{this, "ChildrenDropdown"};
    ui::Toggle EditResult{this, "EditResult"};
    TrophyRanges m_ranges{this};
    TrialPtr m_shown; ///< None when the trial on display could not be read.
};

} // namespace velk
