/*
 * Brings in the list and carousel pictures of trophies, with one queue and one worker routine for
 * each kind. A request adds a job; the worker has load() fetch the picture and its sticker under
 * the one-download flag, then share() hands the picture to the trophy and raises the user's
 * counter. That counter decides when the first screen opens. Pictures are remembered by key within
 * their kind, and sticker images across both kinds. A job stays at the front of its queue until it
 * is finished, and both request() and the workers rely on that.
 */
#include "trophy/state/TrophyPictures.h"

#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkUser.h"
#include "platform/bundle/Bundle.h"
#include "trophy/state/Downloads.h"

namespace velk {
namespace {

constexpr int picturesThatOpenTheList = 5;
constexpr double pauseBetweenKinds = 1;
constexpr QSize carrouselPngSize(300, 500);

/// What differs between the two kinds of picture.
struct Traits {
    const char* view;
    const char* builtInFolder;
    const char* objectPrefix;
    // Pointers to members let one code path serve both kinds: `trophy.*traits.url` reads image_url
    // for the list and carousel_url for the carousel.
    QString Velkcup::*url;
    QString Velkcup::*imageId;
    QImage Velkcup::*sprite;
    PicturePtr Velkcup::*object;
    bool Velkcup::*loaded;
    bool Velkcup::*loading;
    int VelkUser::*counter;
};

const Traits& traitsOf(PictureKind kind)
{
    static constexpr Traits list{VelkParameters::TrophyListMode,
                                 "Images/List/",
                                 "i",
                                 &Velkcup::image_url,
                                 &Velkcup::Image_id,
                                 &Velkcup::spriteTrophy,
                                 &Velkcup::imageTrophy,
                                 &Velkcup::spriteloaded,
                                 &Velkcup::spriteisloading,
                                 &VelkUser::nbImageTrophyLoaded};
    static constexpr Traits carrousel{VelkParameters::TrophyCarrouselMode,
                                      "Images/Carousel/",
                                      "c",
                                      &Velkcup::carousel_url,
                                      &Velkcup::Carrousel_image_id,
                                      &Velkcup::spriteTrophyCarrousel,
                                      &Velkcup::imageTrophyCarrousel,
                                      &Velkcup::spriteCarrouselloaded,
                                      &Velkcup::spriteCarrouselisloading,
                                      &VelkUser::nbImageTrophyCarrouselLoaded};
    return kind == PictureKind::List ? list : carrousel;
}

PictureKind otherThan(PictureKind kind)
{
    return kind == PictureKind::List ? PictureKind::Carrousel : PictureKind::List;
}

bool isPreferred(PictureKind kind)
{
    return VelkParameters::Start().FirstScenePreference == traitsOf(kind).view;
}

/// A list picture with a sticker comes from the bundle, which knows where the sticker goes.
bool comesAsPng(PictureKind kind, const Velkcup& trophy)
{
    return !(trophy.*traitsOf(kind).imageId).isEmpty() &&
           (kind == PictureKind::Carrousel || trophy.sticker_id.isEmpty());
}

/// Designed medals have their template's URL, so the URL alone does not tell pictures apart.
QString keyOf(PictureKind kind, const Velkcup& trophy)
{
    const Traits& traits = traitsOf(kind);
    // The first word keeps the two sources apart: of two list trophies with equal URL and image
    // id, the one with a sticker loads the bundle and the other the PNG, and neither may take the
    // other's picture.
    return (comesAsPng(kind, trophy) ? "png\n" : "bundle\n") + trophy.*traits.imageId + '\n' +
           trophy.*traits.url;
}

QImage fitted(PictureKind kind, const QImage& png)
{
    // Only carousel PNGs are scaled, to 300 by 500. A null image passes through, so a failed
    // download stays recognisable as null.
    if (kind == PictureKind::List || png.isNull() || png.size() == carrouselPngSize)
        return png;
    return VelkUIHelp::ScaleTexture(png, carrouselPngSize.width(), carrouselPngSize.height());
}

} // namespace

void TrophyPictures::request(PictureKind kind, VelkcupPtr trophy, const QString& sceneToOpen)
{
    auto& jobs = queueOf(kind).jobs;
    jobs.push_back({std::move(trophy), sceneToOpen, isPreferred(otherThan(kind))});
    // A size of 1 means that the queue was empty, hence that no worker is running. A worker pops
    // its job only after finishing it, so a request made meanwhile sees at least 2 and starts no
    // second worker.
    if (jobs.size() == 1)
        work(Owner{m_user.session()}, kind);
}

Routine TrophyPictures::work(Owner session, PictureKind kind)
{
    auto& jobs = queueOf(kind).jobs;
    const auto& otherJobs = queueOf(otherThan(kind)).jobs;
    // A deferred job at the front of the other queue counts as done too; otherwise two queues that
    // both hold deferred jobs would wait for each other forever.
    const auto otherKindIsIn = [&otherJobs] { return otherJobs.empty() || otherJobs.front().deferred; };

    // Lets the caller fill both queues first.
    co_await endOfFrame();
    while (!jobs.empty()) {
        if (jobs.front().deferred) {
            co_await until(otherKindIsIn);
            // Counted before the pause: with 4 jobs waiting and 2 more added during it, the first
            // 4 are freed and the 2 keep their flag. The count stays within the queue, since jobs
            // are popped only further down in this routine.
            const size_t waiting = jobs.size();
            co_await seconds(pauseBetweenKinds);
            std::for_each_n(jobs.begin(), waiting, [](Job& job) { job.deferred = false; });
        }
        // A copy of the pointer, because forget() may reset the job's own while this routine
        // waits, and the trophy is still used after that.
        const VelkcupPtr trophy = jobs.front().trophy;
        if (trophy && !((*trophy).*traitsOf(kind).loaded)) {
            // With `test` set, share() changes nothing. A picture that is already in still goes
            // through load(), which may have to fetch this trophy's sticker.
            const bool fresh = share(kind, *trophy, true) == NotShared;
            const Promise<bool> done;
            load(session, kind, trophy, done);
            co_await done;
            // A trophy forgotten during the download must not be counted, since forget() has
            // already taken it out of the totals.
            if (jobs.front().trophy)
                share(kind, *trophy, false);
            openFirstScreen(kind, jobs.front().sceneToOpen);
            // Lets a frame be drawn between cached bundles, and another loader take a turn.
            if (fresh)
                co_await seconds(0.001);
        } else {
            // Needed for forgotten trophies too: forget() lowers the number to be loaded, so the
            // pictures already in may now be enough.
            openFirstScreen(kind, jobs.front().sceneToOpen);
        }
        jobs.pop_front();
    }
}

Routine TrophyPictures::load(Owner, PictureKind kind, VelkcupPtr trophy, Promise<bool> done)
{
    // Waits for the one-download flag, which both kinds share, and holds it over the picture and
    // the sticker's disc.
    auto turn = co_await DownloadTurn();
    Queue& queue = queueOf(kind);
    const QString key = keyOf(kind, *trophy);
    bool wantsSticker = !trophy->sticker_id.isEmpty();
    if (!queue.loaded.contains(key)) {
        (*trophy).*traitsOf(kind).loading = true;
        queue.loadingKey = key;
        const auto picture = fetch(kind, *trophy);
        co_await picture;
        // A null result is kept as well: trophies with the same key then take it without another
        // download, and still count as loaded, so that the first screen is not held up.
        queue.loaded.insert(key, picture.value());
        queue.loadingKey.clear();
        wantsSticker = wantsSticker && picture.value().object;
    }
    if (wantsSticker) {
        const QPointer session = m_user.session();
        const Sticker& sticker = trophy->sticker;
        // A texture already present is wrapped in a settled promise, so that both cases go through
        // the same await below.
        const auto disc = trophy->StickerTexture.isNull() ? once("disc " + stickerPictureId(sticker),
                                                                 [&] { return downloadSticker(sticker); })
                                                          : Promise<QImage>::resolved(trophy->StickerTexture);
        // The two maps serve the list only. They are started but not awaited, so the trophy can
        // count as loaded before they arrive.
        if (session && kind == PictureKind::List) {
            loadStickerMap(trophy, sticker.metallic_map_id, &Velkcup::StickerMetalicTexture);
            loadStickerMap(trophy, sticker.normal_map_id, &Velkcup::StickerNormalTexture);
        }
        co_await disc;
        trophy->StickerTexture = disc.value();
    }
    // Released before `done` lets the worker go on, so that the flag is free for whichever load
    // comes next.
    turn.release();
    done.resolve(true);
}

Promise<TrophyPictures::Loaded> TrophyPictures::fetch(PictureKind kind, const Velkcup& trophy)
{
    const Traits& traits = traitsOf(kind);
    const QString& url = trophy.*traits.url;
    const Promise<Loaded> result;
    // A null object still resolves the promise, with a null image, so load() is not left waiting
    // after a failure.
    const auto takeObject = [result](const PicturePtr& object) {
        result.resolve({object ? object->image : QImage(), object});
    };
    if (comesAsPng(kind, trophy)) {
        downloadPng(trophy.*traits.imageId).then(nullptr, [result, kind](const QImage& png) {
            result.resolve({fitted(kind, png), nullptr});
        });
    } else if (url.contains("bienvenue")) {
        // The object is named by the URL's last segment: one ending in "/bienvenue10-3" is read
        // from "Images/List/bienvenue10" for the list.
        bundle::builtInPictureAside(traits.builtInFolder + assetName(url)).then(nullptr, takeObject);
    } else {
        // A trophy named "Gold" is the object "igold" for the list and "cgold" for the carousel.
        downloadPicture(url, trophy.ObjectVersion, traits.objectPrefix + trophy.Name.toLower())
            .then(nullptr, takeObject);
    }
    return result;
}

/// Many trophies bear one sticker: its images are downloaded and held once, unless that failed.
Promise<QImage> TrophyPictures::once(const QString& key, const std::function<Promise<QImage>()>& download)
{
    const auto known = m_stickerImages.constFind(key);
    // An unsettled promise is returned too, so a second caller joins the running download. Only a
    // settled null falls through, to be downloaded again and replace the old entry.
    if (known != m_stickerImages.cend() && (!known->settled() || !known->value().isNull()))
        return *known;
    const Promise<QImage> image = download();
    m_stickerImages.insert(key, image);
    return image;
}

void TrophyPictures::loadStickerMap(const VelkcupPtr& trophy, const QString& imageId, QImage Velkcup::*map)
{
    if (imageId.isEmpty())
        return;
    const auto image = once("map " + imageId, [&] { return downloadPng(imageId); });
    image.then(m_user.session(), [trophy, map](const QImage& loaded) { (*trophy).*map = loaded; });
}

TrophyPictures::Sharing TrophyPictures::share(PictureKind kind, Velkcup& trophy, bool test)
{
    const Queue& queue = queueOf(kind);
    const QString key = keyOf(kind, trophy);
    const auto picture = queue.loaded.find(key);
    if (picture == queue.loaded.end())
        return queue.loadingKey == key ? StillLoading : NotShared;

    const Traits& traits = traitsOf(kind);
    // The trophy's own flag makes repeated calls harmless: it is counted and announced once for
    // each kind. The fields are set before the signal, so that its receivers find the picture in
    // place.
    if (!test && !(trophy.*traits.loaded)) {
        trophy.*traits.sprite = picture->sprite;
        trophy.*traits.object = picture->object;
        trophy.*traits.loaded = true;
        trophy.*traits.loading = false;
        ++(m_user.*traits.counter);
        Q_EMIT m_user.pictureLoaded(trophy.Id, kind);
    }
    return Shared;
}

void TrophyPictures::openFirstScreen(PictureKind kind, const QString& sceneToOpen) const
{
    const int loaded = m_user.*traitsOf(kind).counter;
    // With 12 trophies expected, the list opens at 5 and the carousel at 12; with 3 expected, both
    // open at 3.
    const bool enough = loaded >= m_user.nbTrophyToBeLoaded ||
                        (kind == PictureKind::List && loaded >= picturesThatOpenTheList);
    VelkParameters& parameters = VelkParameters::Start();
    if (!enough || !m_user.LoggedIn || parameters.FirstSceneLoaded || !isPreferred(kind))
        return;
    // Set before opening, so that later pictures of either kind do not open the screen again.
    parameters.FirstSceneLoaded = true;
    VelkUser::openUnlessLoaded(sceneToOpen);
}

void TrophyPictures::forget(const VelkcupPtr& trophy)
{
    // The expected number falls once for the trophy, while each kind's counter falls only if that
    // picture had been counted. `trophy` must not be null.
    --m_user.nbTrophyToBeLoaded;
    for (const PictureKind kind : {PictureKind::List, PictureKind::Carrousel}) {
        if ((*trophy).*traitsOf(kind).loaded)
            --(m_user.*traitsOf(kind).counter);
        for (Job& job : queueOf(kind).jobs) {
            // The job is emptied and not erased, because a worker may be waiting on the front one
            // and will pop it itself.
            if (job.trophy == trophy)
                job.trophy.reset();
        }
    }
}

void TrophyPictures::clear()
{
    m_queues = {};
    m_stickerImages.clear();
}

} // namespace velk
