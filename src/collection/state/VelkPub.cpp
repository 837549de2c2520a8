/*
 * Fetches the list of advert banners for the user's position, loads their pictures one by one and
 * rotates them in the screen that offers a BannerSlot. GetBannersPubFromServer() keeps the reply
 * and starts GetBannersPub(), which builds the weighted list once and restarts the rotation.
 * ShowBannersPub() picks m_current, which both the display and the click handler then use.
 */
#include "collection/state/VelkPub.h"

#include "backend/banners/VelkPubApiClient.h"
#include "collection/state/Gps.h"
#include "frame/core/MyExtensions.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/bundle/Bundles.h"
#include "platform/device/Browser.h"
#include "platform/device/Log.h"
#include "platform/scene/Scenes.h"
#include "trophy/state/Downloads.h"

namespace velk {
namespace {

/// Null for a banner that cannot be loaded.
Promise<PicturePtr> loadBanner(const VelkPubData& banner)
{
    // A picture built into the app spares the download. When the bundle load fails, the promise is
    // still resolved, with null, so one bad banner does not stop the others.
    const Promise<PicturePtr> loaded;
    const auto take = [loaded, name = banner.file_name](const auto& bundle) {
        const PicturePtr picture = bundle->picture(name);
        if (!picture)
            log::error("VelkPub GetBandeauxPub / THE OBJECT MODEL IS NULL: "
                       "Récupération de l'objet dans le bundle web échouée " +
                       name);
        loaded.resolve(picture);
    };
    const auto skip = [loaded](const Failure& failure) {
        log::warning("VelkPub GetBannersPub / " + failure.message());
        loaded.resolve(nullptr);
    };
    bundle::builtInPictureAside("Pub/" + banner.file_name).then(nullptr, [=](const PicturePtr& builtIn) {
        if (builtIn)
            return loaded.resolve(builtIn);
        service<bundle::Bundles>().load(banner.url, banner.version).then(nullptr, take, skip);
    });
    return loaded;
}

} // namespace

void VelkPub::GetBannersPubFromServer()
{
    const auto token = VelkUser::Instance().sessionToken();
    if (!token)
        return;
    const auto take = [this](const VelkPubResponse& reply) {
        pubList = reply.data;
        GetBannersPub();
    };
    const auto fail = [this](const Failure& error) {
        reportFailure(error, this, "GetBannersPubFromServer", [this] { GetBannersPubFromServer(); });
        log::error("VelkPub GetBannersPubFromServer| error : " + error.message());
    };
    const Gps& gps = Gps::Instance();
    // Without a position, latitude and longitude are both sent as 0.
    accepted(VelkPubApiClient::Instance().GetPubsData(*token, gps.GPSlatitude, gps.GPSlongitude))
        .then(this, take, fail);
}

Routine VelkPub::GetBannersPub()
{
    const VelkUser& user = VelkUser::Instance();
    // In carrousel mode the trophies' pictures are loaded first, and the banners wait for the last
    // of them.
    if (VelkParameters::Start().FirstScenePreference == VelkParameters::TrophyCarrouselMode)
        co_await until([&user] { return user.nbImageTrophyCarrouselLoaded == user.nbTrophyToBeLoaded; });
    const auto turn = co_await DownloadTurn();
    // Checked only after the waits, since another call may have built the list in the meantime.
    if (bannerPubloaded)
        co_return;

    QList<pubSprite> places;
    // The loop suspends at each picture, and a new reply could replace pubList meanwhile, so it
    // walks a copy.
    const QList<VelkPubData> banners = pubList;
    for (const VelkPubData& banner : banners) {
        const auto picture = loadBanner(banner);
        co_await picture;
        // Weights of 3 and 1 fill four places, so the first banner gets three turns in four. A
        // weight of 0 gives no place.
        if (picture.value() && banner.weight > 0)
            places.insert(places.size(), banner.weight,
                          {banner.id, banner.file_name, banner.http_pub_link, picture.value()});
    }
    MyExtensions::Shuffle(places);
    bannerPubSpriteList = places;
    bannerPubloaded = true;

    // The first banner does not wait for the end of a pause.
    m_rotation.renew();
    ShowBannersPub(m_rotation);
}

Routine VelkPub::ShowBannersPub(Owner)
{
    const VelkUser& user = VelkUser::Instance();
    const Scenes& open = scenes();
    for (;;) {
        co_await until([&] { return !user.ErrorOccured && open.isLoaded(VelkParameters::TROPHY_LIST); });
        if (!bannerPubSpriteList.isEmpty()) {
            // m_next only grows, and the remainder wraps it: with four places, a count of 5 shows
            // index 1. As a member, it carries on when the rotation restarts.
            m_current = bannerPubSpriteList[m_next++ % bannerPubSpriteList.size()];
            showCurrentBanner();
        }
        co_await seconds(m_interval);
        // Pauses last 2.5 seconds, then 2.625, then about 2.76.
        m_interval *= 1.05;
    }
}

void VelkPub::showCurrentBanner() const
{
    // No slot is found while the list is closed, and the picture is null until the rotation has
    // chosen its first banner.
    if (auto* slot = scenes().find<BannerSlot>(); slot && m_current.pubBanner)
        slot->SetPubTemplate(*m_current.pubBanner);
}

void VelkPub::clicCurrentPubBanner() const
{
    // This link value is a keyword that opens a scene of the app; other links go to the browser,
    // and an empty one does nothing.
    if (m_current.httplink == "OrganizerSpace")
        scenes().load(VelkParameters::TRIAL_CREATE_ACCUEIL);
    else if (!m_current.httplink.isEmpty())
        service<Browser>().open(m_current.httplink);
}

} // namespace velk
