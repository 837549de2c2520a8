#pragma once

#include "medals/catalogue/TrophyPages.h"
#include "medals/tiles/TileScreen.h"

namespace velk {

/// The choice of a medal's model, opened over the designer.
class VelkUITrialCreateModel2 : public TileScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUITrialCreateModel2();

    Q_INVOKABLE void onClickSelectTrophy(const QString& trophyId) { leaveWith(m_pages.find(trophyId)); }
    Q_INVOKABLE void onClickBackPanel() { leaveWith(nullptr); }

    void goBack() override { onClickBackPanel(); }
    bool loading() const override { return m_pages.running(); }

protected:
    void start() override;
    void placeKnownTiles() override;

private:
    void _InstanciateTrophy(const Trophy& trophy);
    /// Waits for the page under way, so that its models are there the next time.
    Routine leaveWith(TrophyPtr chosen);

    TrophyPages m_pages;
    bool QuitScene = false;
};

} // namespace velk
