/*
 * Fills a grid with the user's or the catalogue's categories and runs the modes that change what a
 * tap does. Tiles are laid once the user's categories are loaded, and again at each
 * categoriesChanged. A long press enters Deleting; ClickDelete then remembers the category and
 * asks, and hideDeleteTuto carries out the answer. IsClickElsewhereEnabled, shared through
 * VelkUser, tells whether the next background tap has crosses to hide.
 */
#include "collection/categories/CategoryGridScreen.h"

#include "collection/categories/CategoryChanges.h"
#include "frame/core/I18n.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"

namespace velk {

Routine CategoryGridScreen::DisplayCategories()
{
    VelkUser& user = VelkUser::Instance();
    user.IsClickElsewhereEnabled = false;
    scrollContent.setModel(&_Categories);
    // A failed load only stops the spinner: the routine stays at the wait below, and goes on if a
    // later load succeeds.
    connect(&user, &VelkUser::userCategoriesFailed, this, [this] { loadingCircle.hide(); });
    if (!user.UserCategoriesLoaded)
        user.GetUserCategories(true);
    co_await until([&user] { return user.UserCategoriesLoaded; });
    loadingCircle.hide();
    layTiles();
    // Connected after the first laying, so that changes signalled during the load do not lay a
    // partial list.
    connect(&user, &VelkUser::categoriesChanged, this, &CategoryGridScreen::layTiles);
}

void CategoryGridScreen::layTiles()
{
    VelkUser& user = VelkUser::Instance();
    auto& categories = showsCatalogue() ? user.CatalogCategoriesForFilter : user.UserCategories;
    // Works on the shared list itself, not on a copy, so the tiles and VelkUser agree on the
    // order.
    CategoryChanges::closeGaps(categories);
    NoCategoryText.setShown(categories.isEmpty() && !showsCatalogue());
    _Categories.show(categories);
    _Categories.loadPictures();
}

bool CategoryGridScreen::enterMode(Mode mode)
{
    if (m_mode != Normal)
        return false;
    m_mode = mode;
    Q_EMIT modeChanged();
    return true;
}

void CategoryGridScreen::leaveMode(Mode mode)
{
    // Makes leaving a mode that is not on harmless: hiding the crosses during Editing, for
    // example, does not end Editing.
    if (m_mode != mode)
        return;
    m_mode = Normal;
    VelkUser::Instance().IsClickElsewhereEnabled = false;
    Q_EMIT modeChanged();
}

void CategoryGridScreen::tapTile(const QString& categoryId)
{
    const auto* tile = _Categories.find([&](const auto& category) { return category.id == categoryId; });
    if (tile && !m_heldTiles.contains(categoryId))
        ClickCategory(*tile);
}

void CategoryGridScreen::holdTile(const QString& categoryId)
{
    if (showsCatalogue())
        return;
    m_heldTiles << categoryId;
    VelkUser::Instance().IsClickElsewhereEnabled = true;
    showCroixSuppression();
}

bool CategoryGridScreen::tapElsewhere()
{
    // Reads and clears the flag in one step, so a second background tap returns false.
    if (!std::exchange(VelkUser::Instance().IsClickElsewhereEnabled, false))
        return false;
    hideCroixSuppression();
    return true;
}

void CategoryGridScreen::ClickDelete(const QString& categoryId)
{
    const auto category = CategoryChanges::find(categoryId);
    if (!category)
        return;
    _ClickedCategory = categoryId;
    Txtetesvoussur.compose([name = category->name] {
        return translate("Txtetesvoussur_Etes-VousSurDeVouloir") + name + translate("QuestionEnd");
    });
    CanvasDeleteTuto.show();
}

void CategoryGridScreen::hideDeleteTuto(bool confirm)
{
    CanvasDeleteTuto.hide();
    if (confirm)
        DeleteUserCategories(_ClickedCategory);
}

void CategoryGridScreen::DeleteUserCategories(const QString& categoryId)
{
    // The crosses go whether the deletion succeeds or fails. The tiles need no care here, as the
    // removal itself emits categoriesChanged.
    CategoryChanges::remove(categoryId)
        .always(this, [this] { hideCroixSuppression(); })
        .then(this, {}, [this, categoryId](const Failure& error) {
            if (const auto category = CategoryChanges::find(categoryId))
                log::error(sceneName() + " Error | couldn't delete category : " + category->name);
            showFailure(error, "DeleteUserCategories",
                        [this, categoryId] { DeleteUserCategories(categoryId); });
        });
}

} // namespace velk
