#pragma once

#include "collection/categories/CategoryScreen.h"
#include "collection/categories/CategoryTiles.h"

#include <QtQml/qqmlregistration.h>

namespace velk {

/// Offers the catalogue categories that the user lacks, after the tile that makes one of their own.
class VelkUICategoriesCreer : public CategoryScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUICategoriesCreer() : CategoryScreen("VelkUICategoriesCreerManager") {}

    Q_INVOKABLE void AddCategory(const QString& catalogueId);
    Q_INVOKABLE void SetSearchFilter();
    Q_INVOKABLE void Cancel();

protected:
    void start() override { DisplayCategories(); }

private:
    Routine DisplayCategories();

    QList<VelkUserCategoryInfo> m_offered;
    CategoryTiles _Categories;
    /// Not empty while a creation is under way.
    QString _CategoryToAddId;

    ui::List scrollViewObject{this, "scrollViewObject"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Field searchZone{this, "searchZone"};
    ui::Label ChooseText{this, "ChooseText"};
};

} // namespace velk
