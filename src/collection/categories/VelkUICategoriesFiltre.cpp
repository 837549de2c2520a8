/*
 * Narrows the covered screen to the category of the tile tapped first. `start` picks one of two
 * crosses and lays a cover over the host's label; `ClickCategory` then starts the flight, and
 * `land` sets the user's current category, filters the host and unloads the panel. Further taps
 * during the flight change no filter, but still count in `countForGame`, whose list of ids lives
 * in `VelkUser` and is emptied by `stop`.
 */
#include "collection/categories/VelkUICategoriesFiltre.h"

#include "collection/categories/CategoryChanges.h"
#include "collection/view/CollectionScenes.h"
#include "frame/core/VelkParameters.h"
#include "frame/filter/VelkClickImageCategorie.h"
#include "frame/state/VelkUser.h"

namespace velk {
namespace {

const SceneRegistration<VelkUICategoriesFiltre> scene(VelkParameters::CATEGORIES_FILTER,
                                                      "collection/categories/CategoriesFiltre.qml");

} // namespace

void VelkUICategoriesFiltre::start()
{
    const bool overList = scenes().isLoaded(VelkParameters::TROPHY_LIST);
    CroixOrange.setShown(overList);
    CroixBlanche.setShown(!overList);
    coverHostLabel();
    CategoryGridScreen::start();
}

void VelkUICategoriesFiltre::stop()
{
    VelkUser::Instance().SecretList.clear();
}

bool VelkUICategoriesFiltre::showsCatalogue() const
{
    return scenes().active() == VelkParameters::TRIAL_CATALOG;
}

/// The host takes no taps while it is covered, so the panel has a button of its own over the label.
void VelkUICategoriesFiltre::coverHostLabel() const
{
    const QQuickItem* label = scenes().findObject(VelkClickImageCategorie::labelName);
    if (!label)
        return;
    // The label belongs to another scene, so its rectangle is mapped into this root's coordinates
    // before the cover takes it.
    const QRectF area = label->mapRectToItem(root(), label->boundingRect());
    labelCover.item()->setPosition(area.topLeft());
    labelCover.item()->setSize(area.size());
}

void VelkUICategoriesFiltre::ClickCategory(const VelkUserCategoryInfo& category)
{
    coverHostLabel();
    Q_EMIT tileTookOff();
    // All flights take as long, so the first one wins.
    if (!std::exchange(m_flying, true))
        land(category.id, category.name);
    countForGame(category.id);
}

// The arguments are taken by value, as the caller's category may be gone once the delay ends.
Routine VelkUICategoriesFiltre::land(QString categoryId, QString name)
{
    co_await Delay(m_flightMilliseconds);
    VelkUser::Instance().CurrentCategory = CategoryChanges::find(categoryId);
    VelkClickImageCategorie::filterHost(categoryId, name);
    unloadScene();
}

void VelkUICategoriesFiltre::countForGame(const QString& categoryId)
{
    VelkUser& user = VelkUser::Instance();
    // A tile tapped twice counts once: ids A, B, A make a score of 2, the first one that shows.
    if (!user.SecretList.contains(categoryId))
        user.SecretList << categoryId;
    const int score = int(user.SecretList.size());
    SecretScore.setText(QString::number(score));
    SecretScore.setShown(score >= 2);
    // Strictly above: a trigger of 4 would take five different tiles.
    if (score > VelkParameters::SecretGameTrigger) {
        user.SecretScore = score;
        scenes().load(CollectionScenes::award);
    }
}

void VelkUICategoriesFiltre::GotoCreateCategorieScene()
{
    VelkUser::Instance().AreFiltersActive = true;
    scenes().load(CollectionScenes::createCategory);
}

} // namespace velk
