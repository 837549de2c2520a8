#pragma once

#include "backend/results/ResultRecords.h"
#include "platform/scene/Screen.h"

namespace velk {

/// The question "is this you?" (ClaimPopup.qml) and the claim that follows, as a member of its screen.
class ResultClaim {
public:
    explicit ResultClaim(Screen* screen) : m_screen(screen) {}

    void DisplayRetrieveTrophyPopup(const VelkUserResultsData& result);
    void hide() const { RetrieveTrophyPopup.hide(); }
    /// Opens the collection on success; after a failure the question stays, saying why.
    void RetrieveResult() const;

private:
    Screen* m_screen;
    QString m_resultId;
    ui::Object RetrieveTrophyPopup{m_screen, "RetrieveTrophyPopup"};
    ui::Label question{m_screen, "RetrieveTrophyPopup/TxtChoisir"};
    ui::Object notClaimed{m_screen, "RetrieveTrophyPopup/NotClaimed"};
};

} // namespace velk
