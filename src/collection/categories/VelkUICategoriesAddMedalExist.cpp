/*
 * Lets the user mark which results belong to a category and sends the differences one by one.
 * createImages records in each result whether it is in the category; a tap only adds the result to
 * _EventsToUpdate or takes it out, and isTicked combines the two. A change that is accepted moves
 * into the result and leaves the list, so what remains after a failure is exactly what a retry has
 * to send.
 */
#include "collection/categories/VelkUICategoriesAddMedalExist.h"

#include "backend/call/DownloadGate.h"
#include "backend/results/VelkUserResultsAPIClient.h"
#include "collection/view/CollectionScenes.h"
#include "frame/core/I18n.h"
#include "frame/core/TextSearch.h"
#include "frame/filter/VelkClickImageCategorie.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkUser.h"

namespace velk {
namespace {

const SceneRegistration<VelkUICategoriesAddMedalExist>
    scene(CollectionScenes::fillCategory, "collection/categories/CategoriesAddMedalExist.qml");

// Sends the full set of category ids for one result, and marks it as discovered. The result takes
// its categories from the reply, not from what was sent, and only if the reply holds data.
Promise<VelkUpdateUserResultsResponse> sendCategories(const VelkEventPtr& result,
                                                      const QStringList& categoryIds)
{
    const VelkUserResultUpdateBody body{.categories_id = categoryIds, .discovered = true};
    const auto sending =
        accepted(VelkUserResultsAPIClient::Instance().UpdateResult(accessToken(), result->userResultId, body),
                 [](const VelkUpdateUserResultsResponse& reply) { return reply.hasData; });
    return sending.then(VelkUser::Instance().session(), [result](const VelkUpdateUserResultsResponse& reply) {
        result->categories = reply.data.categories;
    });
}

} // namespace

// The category is copied here and does not change afterwards, even if CurrentCategory does while
// this screen is open. With no current category the id stays empty, and start lays no tiles.
VelkUICategoriesAddMedalExist::VelkUICategoriesAddMedalExist()
    : CategoryScreen("VelkUICategoriesAddMedalExistManager"),
      m_category(VelkUser::Instance().CurrentCategory.value_or(VelkUserCategoryInfo())),
      iTrophyList{
          {"name", &ImageTrophy::name},
          {"title", &ImageTrophy::title},
          {"detail", &ImageTrophy::detail},
          {"picture", &ImageTrophy::picture},
          {"loading", &ImageTrophy::loading},
          {"ticked", [this](const ImageTrophy& tile) { return isTicked(tile.Result); }},
      }
{
}

void VelkUICategoriesAddMedalExist::start()
{
    SelectTrophyText.compose(
        [=, this] { return translate("SelectTrophiesYouWantToAdd") + " " + m_category.name; });
    scrollViewObject.setModel(&iTrophyList);
    connect(&VelkUser::Instance(), &VelkUser::pictureLoaded, this, [this] { iTrophyList.refresh(); });
    if (!m_category.id.isEmpty())
        createImages();
}

Routine VelkUICategoriesAddMedalExist::createImages()
{
    VelkUser& user = VelkUser::Instance();
    co_await until([&user] { return !user.EventList.isEmpty(); });
    user.sortEvents();
    QList<ImageTrophy> tiles;
    for (const VelkEventPtr& result : std::as_const(user.EventList)) {
        // Welcome results and those without a userEvent get no tile, so they cannot be ticked.
        if (result->isWelcome() || !result->userEvent)
            continue;
        // Sets the starting point that isTicked compares against. A result with several trophies
        // gives several tiles, which share this mark.
        result->InSelectedCategory = result->isInCategory(m_category.id);
        for (const VelkcupPtr& trophy : result->TrophyList)
            tiles.emplaceBack(result, trophy);
    }
    iTrophyList.reset(tiles);
}

bool VelkUICategoriesAddMedalExist::isTicked(const VelkEventPtr& result) const
{
    // A pending change inverts the stored mark: in the category and pending gives unticked,
    // outside it and pending gives ticked.
    return result->InSelectedCategory != _EventsToUpdate.contains(result);
}

void VelkUICategoriesAddMedalExist::ClickTrophy(const QString& trophyName)
{
    const ImageTrophy* tile =
        iTrophyList.find([&](const ImageTrophy& row) { return row.name() == trophyName; });
    if (!tile || loadingCircle.shown())
        return;
    // A second tap withdraws the first, so going back to the stored mark leaves nothing to send.
    // All tiles of the same result change together, hence the refresh of the list.
    if (!_EventsToUpdate.removeOne(tile->Result))
        _EventsToUpdate << tile->Result;
    iTrophyList.refresh();
}

void VelkUICategoriesAddMedalExist::AddTrophies(bool check)
{
    // With `check` false an empty list is let through: nothing is sent, and the screen goes on to
    // the filtered view.
    if (check && _EventsToUpdate.isEmpty())
        NoTrophySelectedBox.show();
    else if (!loadingCircle.shown())
        sendChanges();
}

QStringList VelkUICategoriesAddMedalExist::categoryIdsToSend(const VelkEventPtr& result) const
{
    QStringList ids = result->categoryIds();
    // Removed first and added back only if ticked, so the id appears at most once and the result's
    // other categories are kept.
    ids.removeAll(m_category.id);
    if (isTicked(result))
        ids << m_category.id;
    return ids;
}

Routine VelkUICategoriesAddMedalExist::sendChanges()
{
    loadingCircle.show();
    std::optional<Failure> failure;
    // A copy, because accepted results are removed from _EventsToUpdate during the loop.
    const QList<VelkEventPtr> changed = _EventsToUpdate;
    for (const VelkEventPtr& result : changed) {
        co_await until(&VelkUser::prevDownloadFinished);
        const auto reply = sendCategories(result, categoryIdsToSend(result));
        co_await reply;
        if (reply.succeeded()) {
            // Must precede the removal, as isTicked reads both. For a newly ticked result the mark
            // is false and the change pending, so true is stored; once the change is removed, it
            // still reads as ticked. The other way round, false would be stored.
            result->InSelectedCategory = isTicked(result);
            _EventsToUpdate.removeOne(result);
        } else {
            // A refused change stays ticked, as a lost one does, for the popup to tell and another try.
            failure = reply.failure();
        }
    }

    if (failure) {
        loadingCircle.hide();
        // The loop goes on after a failure, so the popup tells of the last one, and the retry
        // sends only the changes still pending.
        showFailure(*failure, "AddTrophies", [this] { AddTrophies(false); });
        co_return;
    }
    VelkClickImageCategorie::applyFilter(m_category.id, m_category.name);
    VelkUser::Instance().DesactiveAll3DTrophys();
    CollectionScenes::openStoredView();
}

void VelkUICategoriesAddMedalExist::SetSearchFilter()
{
    iTrophyList.setFilter(
        [key = searchKey(searchZone.text())](const ImageTrophy& tile) { return tile.matches(key); });
    scrollViewObject.scrollToTop();
}

void VelkUICategoriesAddMedalExist::GotoCategoriesScene()
{
    scenes().load(CollectionScenes::categories);
}

void VelkUICategoriesAddMedalExist::GotoCategoriesCreerScene()
{
    scenes().load(CollectionScenes::createCategory);
}

} // namespace velk
