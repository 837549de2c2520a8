#include "frame/filter/VelkClickImageCategorie.h"

#include "frame/core/I18n.h"
#include "frame/core/SceneNames.h"
#include "frame/state/VelkUser.h"
#include "platform/scene/Handles.h"
#include "platform/scene/Scenes.h"

namespace velk {
namespace {

QString shownLabel()
{
    const VelkUser& user = VelkUser::Instance();
    return (user.selectedCatId.isEmpty() ? translate("AllCategories") : user.selectedCatTxt) + " ▼";
}

void select(const QString& categoryId, const QString& categoryName)
{
    VelkUser& user = VelkUser::Instance();
    user.selectedCatId = categoryId;
    user.selectedCatTxt = categoryName;
    if (auto* host = scenes().find<CategoryFilterHost>())
        host->SetCategorieFilter(categoryId);
    if (QQuickItem* label = scenes().findObject(VelkClickImageCategorie::labelName))
        ui::Label(label).setText(shownLabel());
}

} // namespace

QString VelkClickImageCategorie::labelText() const
{
    return shownLabel();
}

void VelkClickImageCategorie::togglePanel()
{
    VelkUser::Instance().PreviousPage = scenes().active();
    if (scenes().isLoaded(SceneNames::CATEGORIES_FILTER))
        scenes().unload(SceneNames::CATEGORIES_FILTER);
    else
        scenes().add(SceneNames::CATEGORIES_FILTER);
}

void VelkClickImageCategorie::applyFilter(const QString& categoryId, const QString& categoryName)
{
    select(categoryId, categoryName);
}

void VelkClickImageCategorie::clearFilter()
{
    select("", "");
}

void VelkClickImageCategorie::supprimerFiltre()
{
    clearFilter();
    scenes().unload(SceneNames::CATEGORIES_FILTER);
}

} // namespace velk
