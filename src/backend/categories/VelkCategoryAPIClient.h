/*
 * Fetches the catalogue's categories and lets a user list, create, change and delete their own.
 * Creating, updating and deleting share one reply type, so a caller can read the three answers
 * alike. The last two take the id of the category concerned, which therefore has to be known
 * first.
 */
#pragma once

#include "backend/call/Refusal.h"
#include "backend/call/VelkConnectionException.h"
#include "backend/categories/CategoryRecords.h"
#include "frame/core/SingletonClass.h"

namespace velk {

/// The catalogue of categories, and the user's own.
class VelkCategoryAPIClient : public SingletonClass<VelkCategoryAPIClient> {
public:
    Promise<VelkCatalogCategoryResponse> GetCatalogCategories(const QString& accessToken);
    Promise<VelkUserCategoryResponse> GetUserCategories(const QString& accessToken);
    Promise<VelkCreateCategoryResponse> CreateCategory(const QString& accessToken,
                                                       const VelkCreateCategoryBody& body);
    Promise<VelkCreateCategoryResponse> UpdateCategory(const QString& accessToken, const QString& idToUpdate,
                                                       const VelkUpdateCategoryBody& body);
    Promise<VelkCreateCategoryResponse> DeleteCategory(const QString& accessToken, const QString& idToDelete);
};

} // namespace velk
