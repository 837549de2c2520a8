#pragma once

#include "backend/categories/CategoryRecords.h"
#include "platform/async/Promise.h"

/// Changes to the user's categories. Each is applied to the user state once the back end has accepted it,
/// whether or not the screen that asked is still open. A refusal rejects the promise.
namespace velk::CategoryChanges {

using Reply = Promise<VelkCreateCategoryResponse>;

std::optional<VelkUserCategoryInfo> find(const QString& categoryId);

/// The new category goes to the end of the list, and becomes the current one.
Reply create(VelkCreateCategoryBody body);
/// The category becomes the current one, and the filter.
Reply edit(const VelkUserCategoryInfo& category, const QString& name, const QString& color);
/// Also takes the category from the results and the filter, and moves up those that followed it.
Reply remove(const QString& categoryId);

/// Sorts the list and numbers it from 1 without gaps, on the device only.
void closeGaps(QList<VelkUserCategoryInfo>& categories);

} // namespace velk::CategoryChanges
