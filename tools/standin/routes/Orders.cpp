/*
 * Offers a fixed list of items and turns an order into a new event. listItems serves both item
 * routes and adds the reductions when the path carries the promotion code. The order handler
 * matches the lines against the list, creates the event with one service per line and marks the
 * buyer as `pro_user`. Customer and receipt are built for the reply and not stored here.
 */
#include "standin/model/Trials.h"
#include "standin/routes/Routes.h"
#include "standin/seed/Demo.h"

namespace velk::standin {
namespace {

struct Item {
    const char* id;
    const char* shortName;
    const char* fullName;
    // Without tax, as the reply names it.
    double price;
    /// What the promotion code takes off.
    double percentOff = 0;
    // A sum in the unit of the price, where percentOff is a share of it: 0.05 off 0.25 leaves
    // 0.20, and 10 percent off 190 leaves 171.
    double amountOff = 0;
};

/// The full name is also that of the service which an order adds to its event.
constexpr Item items[] = {
    {"fa941419-a8e8-4939-b2bd-4555fdc4ac8b", "Médaille Standard", "Médaille Standard", 190, 10},
    {"584085a6-c3c0-4569-a96a-f691072646c4", "Médaille Custom", "Médaille Customisée", 390, 10},
    {"64bf0b54-14a5-4ab5-be9b-004f07b7383b", "Médaille Création", "Médaille Création", 990, 10},
    {"62085732-6be4-4bef-a501-397209e1ee1e", "Option Sérénité", "Option Sérénité", 150},
    {"5e6eff69-d54f-4a8f-9320-5ec3bd065a79", "Option Gravure", "Option Gravure", 0.25, 0, 0.05},
    {"1e25e7d8-4b0e-4c16-bb37-36aca3274e07", "Médaille Suppl.", "Médaille supplémentaire", 0.10},
};

Reply listItems(Call& call)
{
    // Only the route with a path segment supplies an argument, so having one means that a code was
    // entered. A wrong code is refused rather than answered with the plain list.
    const bool promoted = !call.arguments.empty();
    if (promoted && !alike(call.argument(), demo::promotionCode))
        throw Refusal{"PROMO_CODE_NOT_FOUND"};
    Json list = Json::array();
    for (const Item& item : items) {
        Json& line = list.emplace_back();
        line["item"] = {{"id", item.id},
                        {"short_designation", item.shortName},
                        {"full_designation", item.fullName},
                        {"excluding_taxes_price", item.price},
                        {"vat", "20"}};
        // With a valid code each item gets this object, with zeros where nothing is taken off.
        if (promoted)
            line["promo"] = {{"item_id", item.id},
                             {"percentage_reduction", item.percentOff},
                             {"flat_reduction", item.amountOff}};
    }
    return ok(std::move(list));
}

Reply order(Call& call)
{
    if (!flag(call.body, "conditions_accepted"))
        throw Refusal{"CONDITIONS_NOT_ACCEPTED"};
    Json itemIds = Json::array();
    Json services = Json::array();
    // The whole list is read before the event is created, so an unknown item refuses the order
    // with nothing stored. A repeated item adds its service again.
    for (const Json& line : member(call.body, "items")) {
        // The text looked for is a std::string, so the ids are compared by content and not by
        // pointer.
        const Item* item = std::ranges::find(items, text(line, "item_id"), &Item::id);
        if (item == std::end(items))
            throw Refusal{"ITEM_NOT_FOUND"};
        itemIds.push_back(item->id);
        services.push_back(service(item->fullName));
    }

    // The `ordered` flag is what mayDistribute reads, so results of this event may be distributed.
    // createEvent also gives the buyer all rights on it.
    const Json& event = createEvent(
        call.db,
        {{"event_name", "Nouvel événement"}, {"date", now()}, {"app_services", services}, {"ordered", true}},
        call.user);
    call.db.users.update(call.user, {{"pro_user", true}});
    // The new id is laid over the customer data from the body.
    const Json customer = with(member(call.body, "customer"), {{"id", newGuid()}});
    const Json receipt{{"id", newGuid()},         {"user_id", call.userId()},
                       {"trial_id", idOf(event)}, {"customer_id", idOf(customer)},
                       {"date", now()},           {"conditions_accepted", true}};
    return ok({{"customer", customer},
               {"order", receipt},
               {"item_ids", itemIds},
               {"trial", trialView(call, event)}});
}

} // namespace

Routes orderRoutes()
{
    return {
        {"GET /items", listItems},
        {"GET /items/{}", listItems},
        {"POST /users/me/order", order, JsonBody},
    };
}

} // namespace velk::standin
