/*
 * Decides where a tap on one of the user's categories leads, and switches the edit and order modes
 * with their tutorials. The tapped category travels to the next scene as VelkUser's
 * CurrentCategory, so it is set before the scene is loaded.
 */
#include "collection/categories/VelkUICategories.h"

#include "collection/view/CollectionScenes.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkUser.h"

namespace velk {
namespace {

const SceneRegistration<VelkUICategories> scene(CollectionScenes::categories,
                                                "collection/categories/Categories.qml");

} // namespace

void VelkUICategories::ClickCategory(const VelkUserCategoryInfo& category)
{
    // Only custom categories can be edited; a tap on another one in edit mode does nothing.
    if (mode() == Editing && category.type != VelkParameters::CustomType)
        return;
    VelkUser::Instance().CurrentCategory = category;
    scenes().load(mode() == Editing ? CollectionScenes::customCategory : CollectionScenes::fillCategory);
}

void VelkUICategories::showCateGrisee()
{
    // The tutorial depends on the mode being entered: while Deleting is on, for instance, neither
    // happens.
    if (enterMode(Editing))
        CanvasEditTuto.setShown(VelkParameters::ShowTutorial(VelkParameters::EditTutoName));
}

void VelkUICategories::OrderCategories(bool activate)
{
    if (!activate)
        leaveMode(Ordering);
    else if (enterMode(Ordering))
        CanvasClasserTuto.setShown(VelkParameters::ShowTutorial(VelkParameters::OrderTutoName));
}

void VelkUICategories::hideEditTuto()
{
    // The stored preference means "show it", the opposite of the toggle: with "never again" on,
    // false is stored.
    VelkParameters::SetTutorialPreference(VelkParameters::EditTutoName, !editNeverAgain.isOn());
    CanvasEditTuto.hide();
}

void VelkUICategories::HideClasserTuto()
{
    VelkParameters::SetTutorialPreference(VelkParameters::OrderTutoName, !orderNeverAgain.isOn());
    CanvasClasserTuto.hide();
}

void VelkUICategories::GotoCreateCategorieScene()
{
    // An earlier creation from the filter panel must not decide where this one returns to.
    VelkUser::Instance().AreFiltersActive = false;
    scenes().load(CollectionScenes::createCategory);
}

} // namespace velk
