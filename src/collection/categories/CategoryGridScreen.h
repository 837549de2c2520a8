#pragma once

#include "collection/categories/CategoryScreen.h"
#include "collection/categories/CategoryTiles.h"

#include <QSet>
#include <QtQml/qqmlregistration.h>

namespace velk {

/// What the categories screen and the filter panel share: the tiles, the long press, and deleting.
/// Its scene holds a CategoryGrid and a CategoryDeletePopup.
class CategoryGridScreen : public CategoryScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(Mode mode READ mode NOTIFY modeChanged)

public:
    enum Mode { Normal, Deleting, Editing, Ordering };
    Q_ENUM(Mode)

    using CategoryScreen::CategoryScreen;

    Mode mode() const { return m_mode; }

    Q_INVOKABLE void tapTile(const QString& categoryId);
    Q_INVOKABLE void holdTile(const QString& categoryId);
    /// The first tap on the background after a long press hides the crosses. False for any other.
    Q_INVOKABLE bool tapElsewhere();

    Q_INVOKABLE void showCroixSuppression() { enterMode(Deleting); }
    Q_INVOKABLE void hideCroixSuppression() { leaveMode(Deleting); }
    Q_INVOKABLE void ClickDelete(const QString& categoryId);
    Q_INVOKABLE void hideDeleteTuto(bool confirm);

Q_SIGNALS:
    void modeChanged();

protected:
    void start() override { DisplayCategories(); }
    /// True when the tiles are the catalogue's categories, which cannot be deleted, and not the user's.
    virtual bool showsCatalogue() const { return false; }
    virtual void ClickCategory(const VelkUserCategoryInfo& category) = 0;

    /// The modes exclude each other: false, and nothing changes, when one is on already.
    bool enterMode(Mode mode);
    void leaveMode(Mode mode);

private:
    Routine DisplayCategories();
    void layTiles();
    void DeleteUserCategories(const QString& categoryId);

    CategoryTiles _Categories;
    QString _ClickedCategory;
    Mode m_mode = Normal;
    /// These ignore taps for as long as the screen is open.
    QSet<QString> m_heldTiles;

    ui::List scrollContent{this, "scrollContent"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Object NoCategoryText{this, "NoCategoryText"};
    ui::Object CanvasDeleteTuto{this, "CanvasDeleteTuto"};
    ui::Label Txtetesvoussur{this, "CanvasDeleteTuto/Txtetesvoussur"};
};

} // namespace velk
