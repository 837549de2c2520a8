/*
 * Joins the tile grid to two page loaders, one for each kind of sticker, and adds a delete mode.
 * Separate loaders let each tab remember its own next page while the other is on show. Whatever a
 * loader brings ends up on the grid through _InstanciateSticker(), which checks the tab and the
 * search.
 */
#pragma once

#include "backend/trophies/TrophyRecords.h"
#include "medals/tiles/TileScreen.h"

namespace velk {

/// The sticker picker, opened over the designer: the user's own stickers and the standard ones.
class VelkUITrialCreatePastilles2 : public TileScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool deleting MEMBER m_deleting NOTIFY stateChanged)

public:
    VelkUITrialCreatePastilles2() : TileScreen("TrialCreatePastillesManager") {}

    Q_INVOKABLE void onClickSelectSticker(const QString& stickerId);
    Q_INVOKABLE void onClickPlus();
    Q_INVOKABLE void onClickDustbin();
    Q_INVOKABLE void OnClickSupprimerPastille(const QString& stickerId);
    Q_INVOKABLE void Return();
    /// Stickers have no categories: it only rebuilds the grid.
    void SetCategoryFilter(const QString&) { rebuildTiles(); }
    void deleteCatalogueSticker();

    void goBack() override { Return(); }
    // Only the loader of the tab on show counts, as the other may still be finishing a page after
    // its pause.
    bool loading() const override { return (standardTab() ? m_standardPages : m_ownPages).running(); }

protected:
    void start() override;
    void showTab(bool standard) override;
    void placeKnownTiles() override;

private:
    // Has to settle `more` on every path, or PagedLoader::run() would wait for ever and the tab
    // would stay in its loading state.
    Routine _GetAndLoadStickers(int page, bool standard, Promise<bool> more);
    void _InstanciateSticker(const Sticker& sticker);

    ui::Object deletionFailed{this, "PanelEchecSuppression"};
    PagedLoader m_standardPages{
        [this](int page, Promise<bool> more) { _GetAndLoadStickers(page, true, more); }};
    PagedLoader m_ownPages{[this](int page, Promise<bool> more) { _GetAndLoadStickers(page, false, more); }};
    bool m_deleting = false;
};

} // namespace velk
