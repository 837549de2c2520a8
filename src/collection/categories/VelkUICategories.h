#pragma once

#include "collection/categories/CategoryGridScreen.h"

namespace velk {

/// The user's categories: a tap fills one with trophies, or in edit mode renames it.
class VelkUICategories : public CategoryGridScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUICategories() : CategoryGridScreen("VelkUICategoriesManager") {}

    Q_INVOKABLE void showCateGrisee();
    Q_INVOKABLE void hideCateGrisee() { leaveMode(Editing); }
    /// Order mode only shows each tile's place.
    Q_INVOKABLE void OrderCategories(bool activate);
    Q_INVOKABLE void hideEditTuto();
    Q_INVOKABLE void HideClasserTuto();
    Q_INVOKABLE void GotoCreateCategorieScene();

protected:
    void ClickCategory(const VelkUserCategoryInfo& category) override;

private:
    ui::Object CanvasEditTuto{this, "CanvasEditTuto"};
    ui::Toggle editNeverAgain{this, "CanvasEditTuto/NeverAgain"};
    ui::Object CanvasClasserTuto{this, "CanvasClasserTuto"};
    ui::Toggle orderNeverAgain{this, "CanvasClasserTuto/NeverAgain"};
};

} // namespace velk
