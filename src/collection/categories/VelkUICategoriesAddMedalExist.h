#pragma once

#include "collection/categories/CategoryScreen.h"
#include "collection/list/ImageTrophy.h"
#include "platform/scene/RowModel.h"

#include <QtQml/qqmlregistration.h>

namespace velk {

/// Lets the user tick the results that belong to the current category.
class VelkUICategoriesAddMedalExist : public CategoryScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUICategoriesAddMedalExist();

    Q_INVOKABLE void ClickTrophy(const QString& trophyName);
    /// With `check`, says so when no mark was changed.
    Q_INVOKABLE void AddTrophies(bool check);
    Q_INVOKABLE void HideNoTrophyBox() { NoTrophySelectedBox.hide(); }
    Q_INVOKABLE void SetSearchFilter();
    Q_INVOKABLE void GotoCategoriesScene();
    Q_INVOKABLE void GotoCategoriesCreerScene();

protected:
    void start() override;

private:
    Routine createImages();
    Routine sendChanges();
    bool isTicked(const VelkEventPtr& result) const;
    QStringList categoryIdsToSend(const VelkEventPtr& result) const;

    const VelkUserCategoryInfo m_category;
    RowModel<ImageTrophy> iTrophyList;
    /// The results whose mark differs from what the back end holds, in the order of the taps.
    QList<VelkEventPtr> _EventsToUpdate;

    ui::Label SelectTrophyText{this, "SelectTrophyText"};
    ui::List scrollViewObject{this, "scrollViewObject"};
    ui::Field searchZone{this, "searchZone"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Object NoTrophySelectedBox{this, "NoTrophySelectedBox"};
};

} // namespace velk
