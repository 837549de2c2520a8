/*
 * Answers requests for trophies, stickers and the awards that tie a trophy to a trial. Lists are
 * filtered from the whole table first and cut to the requested page last. A `user_id` on a trophy
 * or sticker marks a personal design, and records without one are stock. Saving or deleting an
 * award needs the `add_trophies_permitted` right on its trial.
 */
#include "standin/model/Pictures.h"
#include "standin/model/Results.h"
#include "standin/model/Trials.h"
#include "standin/routes/Routes.h"

namespace velk::standin {
namespace {

/// Stock trophies and the caller's own designs, or the templates.
Rows offeredTrophies(const Call& call, bool templates)
{
    const bool onlyFree = parseFlag(text(call.query, "OnlyFree"));
    Rows trophies = call.db.trophies.all();
    std::erase_if(trophies, [&](const Json* trophy) {
        const std::string& designer = text(*trophy, "user_id");
        // One reason is enough to drop a trophy. Stock has no designer and passes the last test
        // for all callers, while a design passes it only for the user whose id it holds.
        return flag(*trophy, "is_template") != templates || flag(*trophy, "unlisted") ||
               (onlyFree && member(*trophy, "price") > 0) || (!designer.empty() && designer != call.userId());
    });
    return trophies;
}

Json trophyPage(const Call& call, const Rows& trophies)
{
    // Paging comes before rendering, so trophyView runs only for the trophies on the page.
    return listOf(call.page(trophies), [&](const Json& trophy) { return trophyView(call.db, trophy); });
}

Reply catalogue(Call& call)
{
    const Rows trophies = offeredTrophies(call, false);
    // Counted over the whole filtered list, not over the page. Custom here means bearing a
    // sticker, whoever designed the trophy: of 12 trophies with 5 stickers, the counts are 7
    // standard and 5 custom.
    const auto standardCount = std::ranges::count_if(
        trophies, [](const Json* trophy) { return text(*trophy, "sticker_id").empty(); });
    return ok({{"trophies", trophyPage(call, trophies)},
               {"total_standard_count", standardCount},
               {"total_custom_count", std::ssize(trophies) - standardCount}});
}

Reply templates(Call& call)
{
    return ok(trophyPage(call, offeredTrophies(call, true)));
}

Reply trophyByName(Call& call)
{
    // The path segment is matched against the name, not the id, and an unknown name is refused.
    return ok(trophyView(call.db, existing(call.db.trophies.first("name", call.argument()))));
}

Reply designMedal(Call& call)
{
    const Json& model = call.db.trophies.find(text(call.body, "template_trophy_id"));
    if (model.is_null())
        throw Refusal{"TROPHY_NOT_FOUND"};
    // The medal starts as a full copy of its model, so fields not named here carry over. The id is
    // blanked because the copy must not share that of the model. Clearing `is_template` and
    // setting `user_id` make offeredTrophies list it among the caller's own designs instead of the
    // templates.
    const Json medal = with(with(model, pick(call.body, "name sticker_id catalog_category_id")),
                            {{"id", ""},
                             {"catalog_name", text(call.body, "name")},
                             {"is_template", false},
                             {"user_id", call.userId()}});
    return ok(trophyView(call.db, call.db.trophies.add(medal)));
}

Json stickerPage(const Call& call, const std::string& owner)
{
    Rows stickers = call.db.stickers.all();
    std::erase_if(stickers, [&](const Json* sticker) {
        // With an empty owner this keeps the stickers that have no `user_id`, which is how
        // stockStickers gets the stock from the same code.
        return text(*sticker, "user_id") != owner || flag(*sticker, "unlisted");
    });
    return listOf(call.page(stickers));
}

Reply stockStickers(Call& call)
{
    return ok(stickerPage(call, {}));
}

Reply ownStickers(Call& call)
{
    return ok(stickerPage(call, call.userId()));
}

Reply addSticker(Call& call)
{
    // The upload is stored before the record, which holds its id twice: as the picture and as the
    // albedo map.
    const std::string image = storeUpload(call);
    return ok(call.db.stickers.add({{"name", "Pastille personnelle"},
                                    {"image_id", image},
                                    {"albedo_map_id", image},
                                    {"color", "FFFFFFFF"},
                                    {"user_id", call.userId()}}));
}

/// Medals that carry the sticker keep it.
Reply deleteSticker(Call& call)
{
    // The record stays in the table, and stickerPage filters on this flag.
    call.db.stickers.update(call.own(call.db.stickers), {{"unlisted", true}});
    return ok();
}

Json awardView(const Database& db, const Json& award)
{
    return with(award, {{"trophy", trophyView(db, db.trophies.find(text(award, "trophy_id")))}});
}

Reply awards(Call& call)
{
    // trialOf refuses an unknown trial, so an empty list means a trial without awards.
    return ok(listOf(call.db.awards.where("trial_id", idOf(trialOf(call))),
                     [&](const Json& award) { return awardView(call.db, award); }));
}

Reply saveAward(Call& call)
{
    Database& db = call.db;
    // The trial, the right and the trophy are all checked before the award is written, so a
    // refused request changes nothing.
    requireRight(call, existing(db.trials.find(text(call.body, "trial_id"))), "add_trophies_permitted");
    existing(db.trophies.find(text(call.body, "trophy_id")));
    // The id is not among the picked fields, so the one in the body serves only to find an award.
    const Json award = pick(call.body, "trial_id trophy_id lower_bound upper_bound rank_text");
    // An id that matches a stored award updates it; otherwise a new award is added.
    const Json& stored = db.awards.find(idOf(call.body));
    return ok(awardView(db, stored.is_null() ? db.awards.add(award) : db.awards.update(stored, award)));
}

Reply deleteAward(Call& call)
{
    const Json& award = existing(call.db.awards.find(call.argument()));
    // The trial comes from the stored award, not from the request. This has to precede the
    // removal, since `award` refers to the record that is removed.
    requireRight(call, call.db.trials.find(text(award, "trial_id")), "add_trophies_permitted");
    call.db.awards.remove(award);
    return ok();
}

} // namespace

Routes catalogueRoutes()
{
    return {
        {"GET /catalog/trophies/{}", catalogue},
        {"GET /users/trophies/template/{}", templates},
        {"GET /trophies/{}", trophyByName},
        {"POST /users/me/trophies", designMedal, JsonBody},
        {"GET /stickers", stockStickers},
        {"GET /users/me/stickers", ownStickers},
        {"POST /users/me/stickers", addSticker, Upload},
        {"DELETE /users/me/stickers/{}", deleteSticker},
        {"GET /trials/trophies/{}", awards},
        {"POST /trials/trophies/create", saveAward, JsonBody},
        {"DELETE /trials/trophies/{}", deleteAward},
    };
}

} // namespace velk::standin
