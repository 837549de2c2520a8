/*
 * Takes a category choice to the user state, the open screen and its label. Changes go through
 * select, which keeps the collection's choice even when no screen is there to narrow. The
 * catalogue's label looks its name up from an id, whereas the collection's name is stored beside
 * its id.
 */
#include "frame/filter/VelkClickImageCategorie.h"

#include "frame/core/I18n.h"
#include "frame/core/SceneNames.h"
#include "frame/state/VelkUser.h"
#include "platform/scene/Handles.h"
#include "platform/scene/Scenes.h"

namespace velk {
namespace {

QString labelFor(const QString& categoryId, const QString& categoryName)
{
    return (categoryId.isEmpty() ? translate("AllCategories") : categoryName) + " ▼";
}

QString catalogueCategoryName(const QString& categoryId)
{
    // An id that is not in the list gives an empty name, and the label then shows only the arrow.
    const auto& categories = VelkUser::Instance().CatalogCategoriesForFilter;
    const auto found = std::ranges::find(categories, categoryId, &VelkUserCategoryInfo::id);
    return found == categories.end() ? QString() : found->name;
}

/// The catalogue's filter lives in the catalogue; the collection's waits unchanged in the user state.
void select(bool catalogue, const QString& categoryId, const QString& categoryName)
{
    // Stored before the host is called, since SetCategorieFilter counts on finding the new filter
    // in the user state.
    if (!catalogue) {
        VelkUser& user = VelkUser::Instance();
        user.selectedCatId = categoryId;
        user.selectedCatTxt = categoryName;
    }
    auto* host = scenes().find<CategoryFilterHost>();
    // A screen of the other kind keeps its filter and label: applyFilter with the catalogue open
    // only stores the choice.
    if (!host || host->filtersCatalogue() != catalogue)
        return;
    host->SetCategorieFilter(categoryId);
    if (QQuickItem* label = scenes().findObject(VelkClickImageCategorie::labelName))
        ui::Label(label).setText(labelFor(categoryId, categoryName));
}

bool hostFiltersCatalogue()
{
    // No open host counts as the collection, so filterHost then still stores the choice.
    const auto* host = scenes().find<CategoryFilterHost>();
    return host && host->filtersCatalogue();
}

} // namespace

QString VelkClickImageCategorie::labelText(bool catalogue)
{
    const VelkUser& user = VelkUser::Instance();
    if (catalogue)
        return labelFor(user.catalogueCatId, catalogueCategoryName(user.catalogueCatId));
    return labelFor(user.selectedCatId, user.selectedCatTxt);
}

void VelkClickImageCategorie::relabel()
{
    if (QQuickItem* label = scenes().findObject(labelName))
        ui::Label(label).setText(labelText(hostFiltersCatalogue()));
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
    select(false, categoryId, categoryName);
}

void VelkClickImageCategorie::clearFilter()
{
    select(false, "", "");
}

void VelkClickImageCategorie::filterHost(const QString& categoryId, const QString& categoryName)
{
    select(hostFiltersCatalogue(), categoryId, categoryName);
}

void VelkClickImageCategorie::supprimerFiltre()
{
    filterHost("", "");
    scenes().unload(SceneNames::CATEGORIES_FILTER);
}

} // namespace velk
