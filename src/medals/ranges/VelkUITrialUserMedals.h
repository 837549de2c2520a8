/*
 * Gives QML the trophy ranges of one trial and the moves to its neighbours, with the band and the
 * count kept in step by _DisplayTrialInfos().
 */
#pragma once

#include "medals/ranges/TrophyRanges.h"
#include "trials/common/TrialBand.h"

namespace velk {

/// The trophies of the trial that was opened from the list of trials.
class VelkUITrialUserMedals : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(velk::TrophyRanges* ranges READ ranges CONSTANT)

public:
    Q_INVOKABLE void OnClickNextSubTrial() { stepSubTrial(+1); }
    Q_INVOKABLE void OnClickPreviousSubTrial() { stepSubTrial(-1); }
    Q_INVOKABLE void retourEvenements();
    Q_INVOKABLE void GotoParticipants();
    Q_INVOKABLE void GotoScores();

    TrophyRanges* ranges() { return &m_ranges; }

protected:
    void start() override;

private:
    void _DisplayTrialInfos() const;
    // Can be const because the order it changes belongs to the trials manager and not to this
    // screen.
    void stepSubTrial(int step) const;

    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Label TrophyCount{this, "TrophyCount"};
    TrialBand m_band{this};
    TrophyRanges m_ranges{this};
};

} // namespace velk
