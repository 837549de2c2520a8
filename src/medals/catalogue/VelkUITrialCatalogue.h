/*
 * Declares a tile screen that answers to QML, to the category filter and to the code that blocks
 * the screen during a choice. Taps, the back key and both spellings of the filter setter end in
 * one set of handlers. The three static questions are CONSTANT properties, which QML does not
 * watch for changes, so the flags behind them must be settled before the scene is made.
 */
#pragma once

#include "frame/filter/VelkClickImageCategorie.h"
#include "medals/catalogue/TrophyPages.h"
#include "medals/tiles/TileScreen.h"
#include "trophy/state/VelkTrialsManager.h"

namespace velk {

/// The trophy catalogue. Whoever opens it says what a tap does: preview, choose for a range of places, or
/// offer.
class VelkUITrialCatalogue : public TileScreen, public CategoryFilterHost, public CatalogueLoadingBlock {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool offering READ offering CONSTANT)
    Q_PROPERTY(bool hidesMenu READ hidesMenu CONSTANT)
    Q_PROPERTY(bool hasCustomTab READ hasCustomTab CONSTANT)
    Q_PROPERTY(QString customProgress READ customProgress NOTIFY stateChanged)

public:
    VelkUITrialCatalogue();

    Q_INVOKABLE void onClickTile(const QString& trophyId);
    Q_INVOKABLE void onClickPlus();
    Q_INVOKABLE void Return();
    void SetCategoryFilter(const QString& categoryId);

    void goBack() override { Return(); }
    void SetCategorieFilter(const QString& categoryId) override { SetCategoryFilter(categoryId); }
    bool filtersCatalogue() const override { return true; }
    void hideBlocLoading() override { blocLoading.hide(); }
    bool loading() const override { return m_pages.running(); }

    static bool offering();
    static bool hidesMenu();
    static bool hasCustomTab();
    QString customProgress() const;

protected:
    void start() override;
    // customProgress is built from translated text, so QML has to read it again in the new
    // language.
    void retranslate() override { Q_EMIT stateChanged(); }
    void placeKnownTiles() override;

private:
    void _InstanciateTrophy(const Trophy& trophy);
    void onClickTrophyPreview(const QString& trophyId);
    void onClickSelectTrophy(const QString& trophyId);
    void OnClickOfferTrophy(const QString& trophyId);

    ui::Label Title{this, "Title"};
    ui::Object blocLoading{this, "blocLoading"};
    // Empty lets every category through.
    QString categoryFilterId;
    TrophyPages m_pages;
};

} // namespace velk
