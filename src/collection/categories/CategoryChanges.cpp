/*
 * Sends category changes to the back end and, once a reply is accepted, brings the list, the
 * current category and the filter held by VelkUser into line with it. The signal categoriesChanged
 * then makes the open grid lay its tiles again. Continuations find the category by id, because the
 * list may have changed while the request was under way. Removal and renumbering rest on one rule:
 * after closeGaps, a category's order is its index plus one.
 */
#include "collection/categories/CategoryChanges.h"

#include "backend/categories/VelkCategoryAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/filter/VelkClickImageCategorie.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"

namespace velk::CategoryChanges {
namespace {

bool hasCategory(const VelkCreateCategoryResponse& reply)
{
    return reply.hasData;
}

// Points into the live list, so that edits reach the user state; the pointer holds only until the
// list is next changed. Null when no category has the id.
VelkUserCategoryInfo* stored(const QString& categoryId)
{
    QList<VelkUserCategoryInfo>& categories = VelkUser::Instance().UserCategories;
    const auto found = std::ranges::find(categories, categoryId, &VelkUserCategoryInfo::id);
    return found == categories.end() ? nullptr : &*found;
}

/// Sends their place in the list for the categories from `start` on, so that repeating it does no harm.
void _UpdateUserCategoriesOrder(int start)
{
    VelkUser& user = VelkUser::Instance();
    // The session is taken now, so a failure that comes in later is reported against the session
    // that sent the request. A retry starts again from `start` with the list as it is by then.
    const auto fail = [start, session = user.session()](const Failure& error) {
        log::error("CategoryChanges _UpdateUserCategoriesOrder | error : " + error.message());
        reportFailure(error, session, "_UpdateUserCategoriesOrder",
                      [start] { _UpdateUserCategoriesOrder(start); });
    };
    const auto token = user.sessionToken();
    // Orders count from 1. With 4 categories left and a start of 3, this sends orders 3 and 4;
    // when the last one was removed, start exceeds the size and nothing is sent. Without a token
    // nothing is sent either.
    for (int order = start; token && order <= user.UserCategories.size(); ++order) {
        const VelkUserCategoryInfo& category = user.UserCategories.at(order - 1);
        const VelkUpdateCategoryBody body{.name = category.name, .color = category.color, .order = order};
        accepted(VelkCategoryAPIClient::Instance().UpdateCategory(*token, category.id, body))
            .then(user.session(), {}, fail);
    }
}

void forget(const QString& categoryId)
{
    VelkUser& user = VelkUser::Instance();
    user.RemoveEventsFromDeletedCategory(categoryId);
    if (user.selectedCatId == categoryId)
        VelkClickImageCategorie::clearFilter();
    if (user.CurrentCategory && user.CurrentCategory->id == categoryId)
        user.CurrentCategory.reset();

    // Must come before the lookup, since the order found there serves as an index below. With
    // orders 1, 3, 4, the category at index 1 would otherwise claim index 2.
    closeGaps(user.UserCategories);
    const auto category = find(categoryId);
    if (!category)
        return;
    user.UserCategories.removeAt(category->order - 1);
    // Renumbers the followers before they are sent: removing order 2 of 1, 2, 3 leaves 1, 3, which
    // becomes 1, 2, and sending starts at 2. `category` is a copy, so its old order is still
    // readable.
    closeGaps(user.UserCategories);
    _UpdateUserCategoriesOrder(category->order);
    Q_EMIT user.categoriesChanged();
}

} // namespace

std::optional<VelkUserCategoryInfo> find(const QString& categoryId)
{
    const VelkUserCategoryInfo* category = stored(categoryId);
    return category ? std::optional(*category) : std::nullopt;
}

Reply create(VelkCreateCategoryBody body)
{
    VelkUser& user = VelkUser::Instance();
    body.order = int(user.UserCategories.size()) + 1;
    const auto take = [&user](const VelkCreateCategoryResponse& reply) {
        VelkUserCategoryInfo category = reply.data;
        // A category made from the catalogue takes its name from the nested catalogue record.
        if (category.type == VelkParameters::CatalogType)
            category.name = category.catalog_category.name;
        user.UserCategories << category;
        user.CurrentCategory = category;
        Q_EMIT user.categoriesChanged();
    };
    const Reply reply =
        accepted(VelkCategoryAPIClient::Instance().CreateCategory(accessToken(), body), hasCategory);
    return reply.then(user.session(), take);
}

Reply edit(const VelkUserCategoryInfo& category, const QString& name, const QString& color)
{
    VelkUser& user = VelkUser::Instance();
    const auto take = [&user, id = category.id](const VelkCreateCategoryResponse& reply) {
        user.CurrentCategory = reply.data;
        if (VelkUserCategoryInfo* edited = stored(id)) {
            edited->name = reply.data.name;
            edited->color = reply.data.color;
            // Drops the old picture, so that tiles laid from this entry start without one and look
            // for it again.
            edited->content = {};
        }
        VelkClickImageCategorie::applyFilter(id, reply.data.name);
        Q_EMIT user.categoriesChanged();
    };
    const VelkUpdateCategoryBody body{.name = name, .color = color, .order = category.order};
    const Reply reply = accepted(
        VelkCategoryAPIClient::Instance().UpdateCategory(accessToken(), category.id, body), hasCategory);
    return reply.then(user.session(), take);
}

Reply remove(const QString& categoryId)
{
    const Reply reply = accepted(VelkCategoryAPIClient::Instance().DeleteCategory(accessToken(), categoryId));
    return reply.then(VelkUser::Instance().session(), [categoryId](const auto&) { forget(categoryId); });
}

void closeGaps(QList<VelkUserCategoryInfo>& categories)
{
    // Being stable, the sort leaves categories with equal orders in their present sequence: orders
    // 2, 5, 5 become 1, 2, 3 without swapping the last two.
    std::ranges::stable_sort(categories, {}, &VelkUserCategoryInfo::order);
    for (int order = 0; VelkUserCategoryInfo & category : categories)
        category.order = ++order;
}

} // namespace velk::CategoryChanges
