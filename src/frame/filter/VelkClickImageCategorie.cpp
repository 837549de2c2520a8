#include "frame/filter/VelkClickImageCategorie.h"

#include "frame/core/SceneNames.h"
#include "frame/state/VelkUser.h"
#include "platform/scene/Handles.h"
#include "platform/scene/Scenes.h"

namespace velk {
namespace {

void select(const QString& categoryId, const QString& labelText)
{
    VelkUser& user = VelkUser::Instance();
    user.selectedCatId = categoryId;
    user.selectedCatTxt = labelText;
    if (auto* host = scenes().find<CategoryFilterHost>())
        host->SetCategorieFilter(categoryId);
    if (QQuickItem* label = scenes().findObject(VelkClickImageCategorie::labelName))
        ui::Label(label).setText(labelText);
}

} // namespace

QString VelkClickImageCategorie::labelText() const
{
    return VelkUser::Instance().selectedCatTxt;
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
    select(categoryId, categoryName + " ▼");
}

void VelkClickImageCategorie::clearFilter()
{
    select("", VelkUser::allCategoriesLabel);
}

void VelkClickImageCategorie::supprimerFiltre()
{
    clearFilter();
    scenes().unload(SceneNames::CATEGORIES_FILTER);
}

} // namespace velk
