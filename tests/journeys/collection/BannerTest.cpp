/*
 * Checks which banners the trophy list rotates through, where they lead, how they are drawn in
 * each language and which position is sent when asking for them. The banners come from VelkPub's
 * list, where a banner's weight is the number of its entries. Tests that pick a banner by name
 * first copy that list to m_loaded, since they then shorten or empty the original to control what
 * is on show.
 */
#include "journeys/collection/CollectionJourney.h"

#include "collection/state/Gps.h"
#include "collection/state/VelkPub.h"
#include "drive/PlayedDevices.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkLocalizationManager.h"
#include "kit/base/Picture.h"
#include "platform/async/Worker.h"
#include "platform/scene/Scenes.h"

namespace velk::test {
namespace {

struct Banners : CollectionJourney {
    // Takes the first visible Picture under the sponsor area, or a null image when there is none.
    QImage onShow()
    {
        for (const QQuickItem* banner : item("ImageSponsor")->childItems()) {
            if (qobject_cast<const Picture*>(banner) && banner->isVisible())
                return banner->property("image").value<QImage>();
        }
        return {};
    }
    // The name must be in m_loaded, which a test fills beforehand: the search result is used
    // without a check.
    const bundle::Picture& loaded(const QString& name) const
    {
        return *std::ranges::find(m_loaded, name, &pubSprite::filename)->pubBanner;
    }
    /// Asks the list for that banner, and waits for it to be drawn.
    void show(const QString& name)
    {
        scenes().find<BannerSlot>()->SetPubTemplate(loaded(name));
        waitUntil("the banner drawn", [] { return workOffMainThread() == 0; });
    }
    static qsizetype placesOf(const QString& name)
    {
        return std::ranges::count(VelkPub::Instance().bannerPubSpriteList, name, &pubSprite::filename);
    }
    /// Waits for the rotation to come to that banner.
    void rotateTo(const QString& name)
    {
        // With a single entry left, the rotation can only come to this banner. The wanted image is
        // built here from the translated texts and compared by its pixels.
        VelkPub::Instance().bannerPubSpriteList = {*std::ranges::find(m_loaded, name, &pubSprite::filename)};
        const QImage wanted =
            loaded(name).withTexts([](const QString& text) { return translate(text); }).flattened();
        waitUntil(name, [&] { return onShow() == wanted; });
        picture(name);
    }

    QList<pubSprite> m_loaded;
};

TEST_F(Banners, RotateByWeightWithLocationRefusedAndFollowTheirLinks)
{
    // A banner whose picture fails to load gets no place in the rotation, hence the 0 below.
    server.fault("GET", "banner-rouelibo", "500");
    enterAs(demo::participant);
    expectShown("SponsorParent");
    EXPECT_EQ(expectRequest("POST", "/users/me/pubs").json(), QJsonObject({{"gps_long", 0}, {"gps_lat", 0}}));
    EXPECT_EQ(placesOf("banner-cimavent"), 3);
    EXPECT_EQ(placesOf("banner-organisers"), 2);
    EXPECT_EQ(placesOf("banner-rouelibo"), 0);
    const QImage first = onShow();
    waitUntil("another banner", [&] { return onShow() != first; });

    // Copied before the first rotateTo, which cuts the shared list down to one entry.
    m_loaded = VelkPub::Instance().bannerPubSpriteList;
    rotateTo("banner-cimavent");
    tap("SponsorParent");
    EXPECT_EQ(openedLinks(), QStringList("https://cimavent.example"));
    rotateTo("banner-organisers");
    // From here on scenes are only named, since the organisers' area is not under test.
    scenes().setStage(nullptr);
    tap("SponsorParent");
    expectScenes({"TrialCreateAccueil"});
}

TEST_F(Banners, AreDrawnOncePerLanguageAndThenOnlyShown)
{
    enterAs(demo::participant);
    expectShown("SponsorParent");
    // The test shows the banners itself.
    m_loaded = std::exchange(VelkPub::Instance().bannerPubSpriteList, {});
    // Only the organisers' banner has captions, which follow the language.
    show("banner-organisers");
    const QImage french = onShow();
    show("banner-cimavent");
    const QImage cimavent = onShow();
    EXPECT_NE(cimavent, french);
    show("banner-organisers");
    // Equal cache keys mean the very same image, not just equal pixels, so the banner was shown
    // again without being redrawn.
    EXPECT_EQ(onShow().cacheKey(), french.cacheKey());

    VelkLocalizationManager::Instance().SetLanguage("en-US");
    show("banner-organisers");
    EXPECT_NE(onShow(), french);

    // One asked for while another is being drawn is the one that stays.
    VelkLocalizationManager::Instance().SetLanguage("fr-FR");
    // Asked for directly, without show's wait, so that the next request arrives while this one may
    // still be in drawing.
    scenes().find<BannerSlot>()->SetPubTemplate(loaded("banner-organisers"));
    show("banner-cimavent");
    EXPECT_EQ(onShow().cacheKey(), cimavent.cacheKey());
}

TEST_F(Banners, AreAskedForAtThePhonesPosition)
{
    // Has to be set before the launch that runs it. Latitude comes first in the position, and the
    // two values differ so that a swap would show in the request.
    options.prepare = [] {
        provide<LocationService>(std::make_shared<drive::PlayedLocation>()).position = {45.75, 4.5};
    };
    launchSignedIn(demo::newcomer.email);
    EXPECT_EQ(expectRequest("POST", "/users/me/pubs").json(),
              QJsonObject({{"gps_long", 4.5}, {"gps_lat", 45.75}}));
}

TEST(Distance, IsAlongTheGreatCircleAndDefinedOnTheSpot)
{
    // Ninety degrees along the equator is a quarter of the circle; 9,999,689 m fits a radius of
    // about 6,366 km.
    EXPECT_NEAR(Gps::distBetween2GpsDegreesCoordinatesInMeters(0, 0, 0, 90), 9'999'689, 1);
    // Many latitudes are tried because rounding differs from one to the next. A result that is not
    // a number fails as well, since NaN < 1 is false.
    for (double latitude = 0; latitude < 90; latitude += 0.37)
        EXPECT_LT(Gps::distBetween2GpsDegreesCoordinatesInMeters(latitude, 3, latitude, 3), 1) << latitude;
}

} // namespace
} // namespace velk::test
