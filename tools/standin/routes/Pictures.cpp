#include "standin/model/Pictures.h"
#include "standin/model/Trials.h"
#include "standin/routes/Routes.h"

namespace velk::standin {
namespace {

Reply attachUpload(Call& call, Table& table, const Json& record, const char* key = "image_id")
{
    table.update(record, {{key, storeUpload(call)}});
    return ok();
}

Reply pictureById(Call& call)
{
    return picture(call.db, call.argument());
}

Reply profilePicture(Call& call)
{
    return picture(call.db, text(call.user, "image_id"));
}

Reply setProfilePicture(Call& call)
{
    return attachUpload(call, call.db.users, call.user);
}

Reply trialPicture(Call& call)
{
    const Json& trial = trialOf(call);
    return picture(call.db, text(trial.contains("image_id") ? trial : eventOf(call.db, trial), "image_id"));
}

Reply setTrialPicture(Call& call)
{
    return attachUpload(call, call.db.trials, managedTrial(call));
}

Reply sponsorPicture(Call& call)
{
    return picture(call.db, text(call.db.sponsors.find(call.argument()), "image_id"));
}

/// The upload also replaces a logo that came as a bundle.
Reply setSponsorPicture(Call& call)
{
    Table& sponsors = call.db.sponsors;
    return attachUpload(call, sponsors,
                        sponsors.update(existing(sponsors.find(call.argument())), {{"image", nullptr}}));
}

Reply setMedalPicture(Call& call)
{
    return attachUpload(call, call.db.trophies, call.own(call.db.trophies), "carrousel_catalog_image_id");
}

Reply setMedalBackground(Call& call)
{
    return attachUpload(call, call.db.trophies, call.own(call.db.trophies), "background_image_id");
}

/// The same everywhere.
Reply banners(Call& call)
{
    return ok(listOf(call.db.banners.all()));
}

} // namespace

Routes pictureRoutes()
{
    return {
        {"GET /png/{}", pictureById},
        {"GET /jpeg/{}", pictureById},
        {"GET /users/me/picture", profilePicture},
        {"POST /users/me/picture", setProfilePicture, Upload},
        {"GET /trials/picture/{}", trialPicture, AnyToken},
        {"POST /trials/picture/{}", setTrialPicture, Upload},
        {"GET /sponsors/picture/{}", sponsorPicture},
        {"POST /sponsors/picture/{}", setSponsorPicture, Upload},
        {"POST /catalog/trophies/carrousel/{}", setMedalPicture, Upload},
        {"POST /users/me/trophies/background/{}", setMedalBackground, Upload},
        {"POST /users/me/pubs", banners, JsonBody},
    };
}

} // namespace velk::standin
