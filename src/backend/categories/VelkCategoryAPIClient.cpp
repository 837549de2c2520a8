/*
 * Lists, creates, changes and deletes the user's categories, and lists the catalog's. Each method
 * returns an `Answer`, whose conversion to the declared promise selects the record to read. A
 * refusal with status 200 still resolves that promise; `accepted` turns it into a rejection.
 */
#include "backend/categories/VelkCategoryAPIClient.h"

#include "backend/call/ApiCall.h"

namespace velk {

using enum HttpMethod;

Promise<VelkCatalogCategoryResponse> VelkCategoryAPIClient::GetCatalogCategories(const QString& accessToken)
{
    return ApiCall(GET, "/catalog_categories").token(accessToken).noJsonHeader().send();
}

Promise<VelkUserCategoryResponse> VelkCategoryAPIClient::GetUserCategories(const QString& accessToken)
{
    return ApiCall(GET, "/users/me/categories").token(accessToken).noJsonHeader().send();
}

Promise<VelkCreateCategoryResponse> VelkCategoryAPIClient::CreateCategory(const QString& accessToken,
                                                                          const VelkCreateCategoryBody& body)
{
    return ApiCall(POST, "/users/me/categories").token(accessToken).body(body).send();
}

Promise<VelkCreateCategoryResponse> VelkCategoryAPIClient::UpdateCategory(const QString& accessToken,
                                                                          const QString& idToUpdate,
                                                                          const VelkUpdateCategoryBody& body)
{
    // The id is percent-encoded into the path. The body has no type or catalog id, so this call
    // sends only name, colour and order.
    return ApiCall(PUT, "/users/me/categories/{}", idToUpdate).token(accessToken).body(body).send();
}

Promise<VelkCreateCategoryResponse> VelkCategoryAPIClient::DeleteCategory(const QString& accessToken,
                                                                          const QString& idToDelete)
{
    // Without a body it still sends the JSON content type, but not the platform header.
    return ApiCall(DELETE, "/users/me/categories/{}", idToDelete)
        .token(accessToken)
        .platformHeader(false)
        .send();
}

} // namespace velk
