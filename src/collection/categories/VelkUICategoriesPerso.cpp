/*
 * Edits or creates a custom category from a name and a colour. The constructor copies the user's
 * current category, and the id in that copy decides for the screen's whole life between editing
 * and creating. `AddCategory` checks both inputs, sends the change and moves on once it is
 * accepted; after a failure the entries stay for another try.
 */
#include "collection/categories/VelkUICategoriesPerso.h"

#include "collection/categories/CategoryChanges.h"
#include "collection/view/CollectionScenes.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/CategoryPictures.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"

namespace velk {
namespace {

const SceneRegistration<VelkUICategoriesPerso> scene(CollectionScenes::customCategory,
                                                     "collection/categories/CategoriesPerso.qml");

} // namespace

VelkUICategoriesPerso::VelkUICategoriesPerso()
    : m_edited(VelkUser::Instance().CurrentCategory.value_or(VelkUserCategoryInfo())), _color(m_edited.color)
{
}

QImage VelkUICategoriesPerso::tileOf(const QString& color) const
{
    // The sample has a type and a colour alone, so a preview touches no stored category.
    VelkUserCategoryInfo sample{.type = VelkParameters::CustomType, .color = color};
    CategoryPictures::_LocalLoadCategoryImage(sample);
    return sample.content;
}

void VelkUICategoriesPerso::ChooseColor(const QString& color)
{
    _color = color;
    PanelNoColour.hide();
    Q_EMIT colorChanged();
}

QString VelkUICategoriesPerso::nameError(const QString& name) const
{
    if (name.trimmed().isEmpty())
        return translate("AlertMessage_VeuillezChoisirUnNom");
    const bool taken =
        std::ranges::count(VelkUser::Instance().UserCategories, name, &VelkUserCategoryInfo::name);
    // An edited category may keep its own name: one called Running passes as Running although the
    // list holds it, while another category's name is refused.
    return taken && name != m_edited.name ? translate("CategoryNameTakenError") : QString();
}

void VelkUICategoriesPerso::AddCategory()
{
    const QString name = Name.text();
    const QString error = nameError(name);
    // Both panels are set before the return below, so that a missing name and a missing colour
    // show at once.
    PanelIncorrectName.compose([this, name] { return nameError(name); });
    PanelIncorrectName.setShown(!error.isEmpty());
    PanelNoColour.setShown(_color.isEmpty());
    if (!error.isEmpty() || _color.isEmpty() || loadingCircle.shown())
        return;

    loadingCircle.show();
    const auto reply =
        editing()
            ? CategoryChanges::edit(m_edited, name, _color)
            : CategoryChanges::create({.type = VelkParameters::CustomType, .name = name, .color = _color});
    reply.then(
        this,
        [this](const auto&) {
            scenes().load(editing() ? CollectionScenes::storedView() : CollectionScenes::fillCategory);
        },
        [this, name](const Failure& failure) {
            log::error("VelkUICategoriesPerso Error | couldn't save category : " + name);
            // Hidden before the offer to retry, as `AddCategory` sends nothing while it is shown.
            loadingCircle.hide();
            showFailure(failure, "AddCategory", [this] { AddCategory(); });
        });
}

void VelkUICategoriesPerso::ClickReturn()
{
    scenes().load(editing() ? CollectionScenes::categories : CollectionScenes::createCategory);
}

} // namespace velk
