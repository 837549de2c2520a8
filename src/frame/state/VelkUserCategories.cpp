/*
 * Fetches the user's own categories and those of the catalogue, tells which events belong to one,
 * and takes a deleted category out of the events. Both lists are sorted by `order`, have their
 * pictures requested and are then announced with categoriesChanged(). The catalogue list also
 * yields a second list for the filter. Event changes are sent one request per event, and the local
 * event follows only when its reply arrives.
 */
#include "backend/categories/VelkCategoryAPIClient.h"
#include "backend/categories/VelkConverters.h"
#include "backend/results/VelkUserResultsAPIClient.h"
#include "frame/state/CategoryPictures.h"
#include "frame/state/VelkUser.h"

namespace velk {
namespace {

QList<VelkUserCategoryInfo> namedAndSorted(QList<VelkUserCategoryInfo> categories)
{
    for (VelkUserCategoryInfo& category : categories) {
        // An entry of the catalogue type takes its name from the catalogue record nested in it.
        if (category.type == VelkParameters::CatalogType)
            category.name = category.catalog_category.name;
    }
    std::ranges::stable_sort(categories, {}, &VelkUserCategoryInfo::order);
    return categories;
}

/// The catalogue's first category is the tile that makes one's own, which filters nothing.
QList<VelkUserCategoryInfo> filterEntries(const QList<VelkCatalogCategoryInfo>& catalogue)
{
    // If no category has order 1, this is the end iterator and nothing is left out.
    const auto skipped = std::ranges::find(catalogue, 1, &VelkCatalogCategoryInfo::order);
    QList<VelkUserCategoryInfo> entries;
    for (auto category = catalogue.begin(); category != catalogue.end(); ++category) {
        if (category == skipped)
            continue;
        entries << VelkConverters::ToUserCategoryInfo(*category);
        // The size already includes this entry, so numbering starts at 2: catalogue orders 1, 4
        // and 7 give two entries numbered 2 and 3.
        entries.last().order = int(entries.size()) + 1;
    }
    return entries;
}

} // namespace

void VelkUser::GetUserCategories(bool eagerly)
{
    // A list already held satisfies a call that is not eager; an empty one is requested again.
    if (!eagerly && !UserCategories.isEmpty())
        return;
    const auto token = sessionToken();
    if (!token)
        return;
    // Stays false after a failed reload, even though the former list is kept.
    UserCategoriesLoaded = false;
    const auto take = [this](const VelkUserCategoryResponse& reply) {
        if (!reply.hasData) {
            Q_EMIT userCategoriesFailed();
            return;
        }
        UserCategories = namedAndSorted(reply.data);
        CategoryPictures::Instance().LoadImagesCategories(session(), UserCategories);
        UserCategoriesLoaded = true;
        Q_EMIT categoriesChanged();
    };
    const auto report = reporting("GetUserCategories", [=, this] { GetUserCategories(eagerly); });
    accepted(VelkCategoryAPIClient::Instance().GetUserCategories(*token))
        .then(session(), take, [this, report](const Failure& failure) {
            Q_EMIT userCategoriesFailed();
            report(failure);
        });
}

void VelkUser::_GetCatalogCategories(bool eagerly)
{
    if (!eagerly && !CatalogCategories.isEmpty())
        return;
    const auto token = sessionToken();
    if (!token)
        return;
    const auto take = [this](const VelkCatalogCategoryResponse& reply) {
        // An empty reply changes nothing and sends no signal.
        if (reply.data.isEmpty())
            return;
        CatalogCategories = reply.data;
        // Must precede filterEntries(), which numbers its entries in the order it meets them.
        std::ranges::stable_sort(CatalogCategories, {}, &VelkCatalogCategoryInfo::order);
        CatalogCategoriesForFilter = filterEntries(CatalogCategories);
        CategoryPictures::Instance().LoadImagesCategories(session(), CatalogCategoriesForFilter);
        CatalogCategoriesLoaded = true;
        Q_EMIT categoriesChanged();
    };
    accepted(VelkCategoryAPIClient::Instance().GetCatalogCategories(*token))
        .then(session(), take,
              reporting("_GetCatalogCategories", [=, this] { _GetCatalogCategories(eagerly); }));
}

bool VelkUser::IsEventInCategory(int eventIndex, const VelkUserCategoryInfo& category) const
{
    // The index is a position in EventList, not an event number; value() gives a null pointer when
    // it is out of range.
    const VelkEventPtr event = EventList.value(eventIndex);
    return event && event->isInCategory(category.id);
}

bool VelkUser::passesFilter(const VelkEvent& event) const
{
    return selectedCatId.isEmpty() || event.isInCategory(selectedCatId);
}

void VelkUser::RemoveEventsFromDeletedCategory(const QString& deletedCategoryId)
{
    // Results still being read may be in that category too.
    if (!m_resultsComing.isEmpty())
        return afterResultsComing([=, this] { RemoveEventsFromDeletedCategory(deletedCategoryId); });
    const auto report = reporting("RemoveEventsFromDeletedCategory",
                                  [=, this] { RemoveEventsFromDeletedCategory(deletedCategoryId); });
    // Walks a copy, because sessionToken() below may sign the user out and empty EventList during
    // the loop.
    for (const VelkEventPtr& event : QList(EventList)) {
        QStringList remaining = event->categoryIds();
        // Events outside the category are passed over. This also makes a retry cheap: those whose
        // reply has already dropped the category send nothing again.
        if (!remaining.removeOne(deletedCategoryId))
            continue;
        const auto token = sessionToken();
        if (!token)
            return;
        const auto take = [this, event](const VelkUpdateUserResultsResponse& reply) {
            event->categories = reply.data.categories;
            Q_EMIT eventsChanged();
        };
        // The request carries the whole list that is left, not the removed id: categories A, B and
        // C without B are sent as A and C.
        const VelkUserResultUpdateBody body{.categories_id = remaining, .discovered = true};
        accepted(VelkUserResultsAPIClient::Instance().UpdateResult(*token, event->userResultId, body))
            .then(session(), take, report);
    }
}

} // namespace velk
