#pragma once

#include "backend/creation/CreationReplies.h"
#include "medals/tiles/TileScreen.h"

namespace velk {

/// The first page of each kind of sticker, with a delete, an edit and an order mode. It keeps lists of its
/// own, apart from the picker's cache.
class VelkUITrialCreatePastilles : public TileScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(Mode mode MEMBER m_mode NOTIFY stateChanged)
    Q_PROPERTY(bool showEditTuto MEMBER _ShowEditTuto NOTIFY stateChanged)
    Q_PROPERTY(bool showOrderTuto MEMBER _ShowOrderTuto NOTIFY stateChanged)

public:
    enum Mode { Browsing, Deleting, Editing, Ordering };
    Q_ENUM(Mode)

    void GetStickers(bool standard);
    /// Goes to the sticker picker, when that is open.
    Q_INVOKABLE void onClickTile(const QString& stickerId);
    Q_INVOKABLE void OnClickPastille(const QString& stickerId);
    /// Stickers are only deleted in the picker.
    Q_INVOKABLE void OnClickSupprimerPastille(const QString&) {}
    Q_INVOKABLE void onClickBackPanel();
    Q_INVOKABLE void GotoCreateCategorieScene() { scenes().load("CategoriesCreer"); }
    Q_INVOKABLE void GotoAddMedalButton() { scenes().load("CategoriesAddMedal"); }

    Q_INVOKABLE void onClickDustbin() { showCroixSuppression(); }
    Q_INVOKABLE void showCroixSuppression() { switchMode(Deleting, true); }
    Q_INVOKABLE void hideCroixSuppression() { switchMode(Deleting, false); }
    Q_INVOKABLE void showCateGrisee();
    Q_INVOKABLE void hideCateGrisee() { switchMode(Editing, false); }
    Q_INVOKABLE void OrderCategories(bool activate);

    // The boxes that keep a tutorial from showing again
    Q_INVOKABLE void showRondOrange() { setProperty("showOrderTuto", false); }
    Q_INVOKABLE void hideRondOrange() { setProperty("showOrderTuto", true); }
    Q_INVOKABLE void showRondOrange2() { setProperty("showEditTuto", false); }
    Q_INVOKABLE void hideRondOrange2() { setProperty("showEditTuto", true); }
    Q_INVOKABLE void hideEditTuto();
    Q_INVOKABLE void HideClasserTuto();
    Q_INVOKABLE void showDeleteTuto(const QString& categoryId);

    void goBack() override { onClickBackPanel(); }
    bool loading() const override { return m_awaited > 0; }

    std::optional<VelkStickerInfo> _ClickedCategory;

protected:
    void start() override;
    void showTab(bool standard) override;
    void placeKnownTiles() override;

private:
    QList<Sticker>& stickersOf(bool standard) { return standard ? StandardStickers : UserStickers; }
    void loadPictures(bool standard);
    void countAwaited(int change);
    /// False when another mode or the menu is in the way.
    bool switchMode(Mode mode, bool on);

    ui::Object CanvasEditTuto{this, "CanvasEditTuto"};
    ui::Object CanvasClasserTuto{this, "CanvasClasserTuto"};
    ui::Label CanvasDeleteTuto{this, "CanvasDeleteTuto"};
    QList<Sticker> UserStickers;
    QList<Sticker> StandardStickers;
    bool _ShowEditTuto = true;
    bool _ShowOrderTuto = true;
    Mode m_mode = Browsing;
    int m_awaited = 0;
};

} // namespace velk
