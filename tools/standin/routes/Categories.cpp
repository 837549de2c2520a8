/*
 * Lists the shared catalogue categories and lets users keep categories of their own. Changes to a
 * personal category go through categoryOf, which refuses an unknown id before it hands over to
 * call.own.
 */
#include "standin/model/Results.h"
#include "standin/routes/Routes.h"

namespace velk::standin {
namespace {

Reply catalogueCategories(Call& call)
{
    return ok(listOf(call.db.catalogCategories.all()));
}

Reply ownCategories(Call& call)
{
    Rows categories = call.db.categories.where("user_id", call.userId());
    // Categories that share an order keep the sequence in which the table gave them.
    std::ranges::stable_sort(categories, {},
                             [](const Json* category) { return integer(*category, "order"); });
    return ok(listOf(categories, [&](const Json& category) { return categoryView(call.db, category); }));
}

Reply createCategory(Call& call)
{
    // Only a category of this type must point to a catalogue entry, and the check comes before
    // anything is stored.
    if (text(call.body, "type") == "Catalog" &&
        call.db.catalogCategories.find(text(call.body, "catalog_category_id")).is_null())
        throw Refusal{"CATEGORY_NOT_FOUND", text(call.body, "catalog_category_id")};
    const Json category =
        with(pick(call.body, "type catalog_category_id name color order"), {{"user_id", call.userId()}});
    return ok(categoryView(call.db, call.db.categories.add(category)));
}

const Json& categoryOf(const Call& call)
{
    // Tested here first, so that an unknown id is refused with this code and names the id.
    if (call.db.categories.find(call.argument()).is_null())
        throw Refusal{"CATEGORY_NOT_FOUND", call.argument()};
    return call.own(call.db.categories);
}

Reply updateCategory(Call& call)
{
    // The type and the catalogue id are not picked, so they stay as they were at creation.
    return ok(categoryView(call.db,
                           call.db.categories.update(categoryOf(call), pick(call.body, "name color order"))));
}

/// Closing the gap in the orders is left to the client.
Reply deleteCategory(Call& call)
{
    // Built before the removal, because it reads the record that is about to go.
    Json view = categoryView(call.db, categoryOf(call));
    call.db.categories.remove(categoryOf(call));
    return ok(std::move(view));
}

} // namespace

Routes categoryRoutes()
{
    return {
        {"GET /catalog_categories", catalogueCategories},
        {"GET /users/me/categories", ownCategories},
        {"POST /users/me/categories", createCategory, JsonBody},
        {"PUT /users/me/categories/{}", updateCategory, JsonBody},
        {"DELETE /users/me/categories/{}", deleteCategory, NoPlatform},
    };
}

} // namespace velk::standin
