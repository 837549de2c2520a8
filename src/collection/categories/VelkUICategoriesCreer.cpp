/*
 * Offers the catalogue's categories the user does not have yet, and creates the one tapped, or
 * opens the custom category scene for the first entry. The choice is laid out once both the
 * catalogue and the user's list are loaded. Creation makes the new category current before
 * goOnAfterCreation runs, which the scene for filling it relies on. _CategoryToAddId blocks
 * further taps while a creation is under way.
 */
#include "collection/categories/VelkUICategoriesCreer.h"

#include "backend/categories/VelkConverters.h"
#include "collection/categories/CategoryChanges.h"
#include "collection/view/CollectionScenes.h"
#include "frame/core/I18n.h"
#include "frame/core/TextSearch.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "trophy/state/Downloads.h"

namespace velk {
namespace {

const SceneRegistration<VelkUICategoriesCreer> scene(CollectionScenes::createCategory,
                                                     "collection/categories/CategoriesCreer.qml");

bool _ExistsCategory(const QString& catalogueId)
{
    return std::ranges::any_of(
        VelkUser::Instance().UserCategories,
        [&](const VelkUserCategoryInfo& category) { return category.catalog_category.id == catalogueId; });
}

/// The catalogue's first category stands for a custom one, and stays in front; the rest go by name.
QList<VelkUserCategoryInfo> offeredCategories()
{
    QList<VelkUserCategoryInfo> offered;
    for (const VelkCatalogCategoryInfo& category : std::as_const(VelkUser::Instance().CatalogCategories)) {
        // The first entry passes even if the user has a category made from it; later ones are left
        // out once they are in use.
        if (offered.isEmpty() || !_ExistsCategory(category.id))
            offered << VelkConverters::ToUserCategoryInfo(category);
    }
    // Sorting through the view reorders `offered` itself from index 1 on: custom, Tennis, Judo
    // becomes custom, Judo, Tennis.
    std::ranges::stable_sort(offered | std::views::drop(1), {},
                             [](const VelkUserCategoryInfo& category) { return searchKey(category.name); });
    return offered;
}

/// Back to the filter panel, over `filterHost`, for a user who came from it.
void leave(const QString& filterHost)
{
    // Reads the flag and clears it, so one visit from the filter panel decides one return only.
    if (!std::exchange(VelkUser::Instance().AreFiltersActive, false))
        return scenes().load(CollectionScenes::categories);
    scenes().load(filterHost);
    scenes().add(VelkParameters::CATEGORIES_FILTER);
}

void goOnAfterCreation()
{
    // Also true for an empty list. With nothing but welcome results there is nothing to put in the
    // category, so the filling scene is passed over.
    if (std::ranges::all_of(VelkUser::Instance().EventList, &VelkEvent::isWelcome))
        leave(CollectionScenes::storedView());
    else
        scenes().load(CollectionScenes::fillCategory);
}

} // namespace

Routine VelkUICategoriesCreer::DisplayCategories()
{
    const VelkUser& user = VelkUser::Instance();
    scrollViewObject.setModel(&_Categories);
    co_await until([&user] { return user.CatalogCategoriesLoaded && user.UserCategoriesLoaded; });
    loadingCircle.hide();
    // Kept in a member because _Categories holds a pointer to the list it shows, which a local
    // list would not outlive.
    m_offered = offeredCategories();
    ChooseText.compose([=, this] { return translate("ChooseACategoryFrom", int(m_offered.size())); });
    _Categories.show(m_offered);

    // Held until the routine ends, so the turn lasts while the pictures load.
    const auto turn = co_await DownloadTurn();
    const auto pictures = _Categories.loadPictures();
    co_await pictures;
}

void VelkUICategoriesCreer::SetSearchFilter()
{
    _Categories.setFilter([key = searchKey(searchZone.text())](const VelkUserCategoryInfo& category) {
        return searchKey(category.name).contains(key);
    });
    scrollViewObject.scrollToTop();
}

void VelkUICategoriesCreer::AddCategory(const QString& catalogueId)
{
    // Ignores a tap while a creation is pending, and one on a category that the user has gained
    // since the tiles were laid.
    if (!_CategoryToAddId.isEmpty() || _ExistsCategory(catalogueId))
        return;
    VelkUser::Instance().CurrentCategory.reset();
    // value(0) gives a default entry when nothing has been offered yet, where plain indexing would
    // be out of range.
    if (catalogueId == m_offered.value(0).id)
        return scenes().load(CollectionScenes::customCategory);

    const auto category = std::ranges::find(m_offered, catalogueId, &VelkUserCategoryInfo::id);
    if (category == m_offered.end())
        return log::error("VelkUICategoriesCreer Error | category not recognized, clicked category : " +
                          catalogueId);

    // Not cleared on success, since the screen is then left; further taps until then do nothing.
    _CategoryToAddId = catalogueId;
    CategoryChanges::create({.type = VelkParameters::CatalogType, .catalog_category_id = catalogueId})
        .then(
            this, [](const auto&) { goOnAfterCreation(); },
            [this, catalogueId, name = category->name](const Failure& error) {
                log::error("VelkUICategoriesCreer Error | couldn't create category from catalog, choosen "
                           "category : " +
                           name);
                // Must be cleared before a retry can run, or AddCategory would return at its first
                // check.
                _CategoryToAddId.clear();
                showFailure(error, "AddCategory", [this, catalogueId] { AddCategory(catalogueId); });
            });
}

void VelkUICategoriesCreer::Cancel()
{
    leave(VelkUser::Instance().PreviousPage);
}

} // namespace velk
