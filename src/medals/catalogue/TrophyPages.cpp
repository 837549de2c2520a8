/*
 * Loads trophies page by page into one of two lists held by VelkUser, for the catalogue or for
 * templates. Each reply is merged into the list, then the pictures still missing are fetched one
 * at a time, with `pictureLoaded` sent after each. Stickers of catalogue trophies load alongside
 * and send the signal again when they arrive. The page's promise settles after its pictures, with
 * whether more pages may follow.
 */
#include "medals/catalogue/TrophyPages.h"

#include "backend/trials/VelkTrialsAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkUser.h"
#include "trophy/state/Downloads.h"
#include "trophy/state/VelkTrialsManager.h"
#include "trophy/state/VelkcupManager.h"

#include <QUuid>

namespace velk {
namespace {

constexpr int pageSize = VelkParameters::TROPHIES_PER_PAGE;

QString trialBeingAwarded()
{
    const TrialTrophyPtr& entry = VelkTrialsManager::Instance().CurrentTrialTrophy;
    // Without a trial's trophy at hand, the null UUID is sent.
    return entry && !entry->trial_id.isEmpty() ? entry->trial_id : QUuid().toString(QUuid::WithoutBraces);
}

QString pictureIdOf(const Trophy& trophy)
{
    return trophy.carrousel_image_id.isEmpty() ? trophy.carrousel_catalog_image_id
                                               : trophy.carrousel_image_id;
}

bool lacksSticker(const TrophyPtr& trophy)
{
    // A sticker without a picture id does not count as lacking: it could never be downloaded, and
    // the retry loop at the end would not stop for it.
    return !trophy->sticker_id.isEmpty() && trophy->sticker.stickerTexture.isNull() &&
           !stickerPictureId(trophy->sticker).isEmpty();
}

} // namespace

TrophyPages::TrophyPages(Source source, bool onlyFree)
    : PagedLoader([this](int page, Promise<bool> more) { loadPage(page, more); }), m_source(source),
      m_onlyFree(onlyFree)
{
}

// Gives the user's own list, not a copy, so additions outlast this object.
QList<TrophyPtr>& TrophyPages::records() const
{
    VelkUser& user = VelkUser::Instance();
    return m_source == Catalogue ? user.CatalogTrophies : user.CatalogTemplateTrophies;
}

TrophyPtr TrophyPages::find(const QString& trophyId) const
{
    const auto found = std::ranges::find(records(), trophyId, &Trophy::id);
    // The projection reads the id through the pointer, so the list must hold no null.
    return found == records().end() ? nullptr : *found;
}

Promise<QList<Trophy>> TrophyPages::request(int page)
{
    // Copies of a promise share one state: what the callbacks settle is the promise returned here.
    const Promise<QList<Trophy>> trophies;
    const auto fail = [trophies](const Failure& error) { trophies.reject(error); };
    auto& client = VelkTrialsAPIClient::Instance();
    const QString trialId = trialBeingAwarded();
    if (m_source == Templates) {
        accepted(client.GetCatalogueTemplateTrophies(accessToken(), trialId, page, pageSize, m_onlyFree))
            .then(
                this, [trophies](const VelkCatalogTrophiesResponse& reply) { trophies.resolve(reply.data); },
                fail);
        return trophies;
    }
    const auto take = [this, trophies](const VelkCatalogTrophiesV2Response& reply) {
        // An empty page leaves the total of the earlier ones in place.
        if (!reply.data.trophies.isEmpty())
            m_totalCustom = reply.data.total_custom_count;
        trophies.resolve(reply.data.trophies);
    };
    accepted(client.GetCatalogueTrophies(accessToken(), trialId, page, pageSize, m_onlyFree))
        .then(this, take, fail);
    return trophies;
}

Routine TrophyPages::loadPage(int page, Promise<bool> more)
{
    const auto reply = request(page);
    co_await reply;
    if (!reply.succeeded())
        co_return more.reject(reply.failure());

    // Catalogue pictures go through VelkcupManager and wait until its previous bundle is done;
    // templates download on their own and need no turn.
    const auto turnIsFree = [this] {
        return m_source == Templates || VelkcupManager::Instance().PreviousBundleDownloadFinished;
    };
    // A list of its own, because the records may change during the waits in the loop.
    const QList<TrophyPtr> batch = merge(reply.value());
    for (const TrophyPtr& trophy : batch) {
        // A picture that another record already has costs neither a download nor a frame's wait.
        if (!takeSharedPicture(*trophy)) {
            co_await until(turnIsFree);
            const auto picture = downloadPictureOf(trophy);
            co_await picture;
            // Cached bundles come at once, which would leave no time to draw.
            co_await endOfFrame();
        }
        loadSticker(trophy);
        // The outcome of the download is not checked, so a trophy that got no picture is announced
        // too and does not hold up the rest.
        Q_EMIT pictureLoaded(*trophy);
    }

    // In the catalogue, a page that is not full is the last. Templates go on until a page comes
    // back empty, so a short page of theirs still asks for another.
    const bool last = reply.value().size() < (m_source == Catalogue ? pageSize : 1);
    // Not awaited, so the page settles without waiting for stickers that are still missing.
    if (last && m_source == Catalogue)
        StickersWrongLoadedRecuperation();
    more.resolve(!last);
}

/// Gives the records of the page that still need their picture.
QList<TrophyPtr> TrophyPages::merge(const QList<Trophy>& page) const
{
    QList<TrophyPtr> batch;
    for (const Trophy& trophy : page) {
        // A known trophy keeps its record, with any picture loaded earlier, and takes nothing from
        // the new reply.
        TrophyPtr record = find(trophy.id);
        if (!record)
            records() << (record = std::make_shared<Trophy>(trophy));
        if (record->CarrouselSprite.isNull())
            batch << record;
    }
    return batch;
}

bool TrophyPages::takeSharedPicture(Trophy& trophy) const
{
    // The same bundle address is enough among templates. In the catalogue the picture id must
    // agree as well, since it can differ between trophies with one bundle.
    const auto twin = std::ranges::find_if(records(), [&](const TrophyPtr& other) {
        return !other->CarrouselSprite.isNull() && other->file.carousel_url == trophy.file.carousel_url &&
               (m_source == Templates || pictureIdOf(*other) == pictureIdOf(trophy));
    });
    if (twin == records().end())
        return false;
    trophy.ContentCarrousel = (*twin)->ContentCarrousel;
    trophy.CarrouselSprite = (*twin)->CarrouselSprite;
    return true;
}

Promise<bool> TrophyPages::downloadPictureOf(const TrophyPtr& trophy) const
{
    if (m_source == Catalogue)
        return VelkcupManager::Instance().LoadTrophyCarrouselImageOrBundle(trophy);

    // A template always comes from its bundle, which knows where the sticker goes.
    const Promise<bool> loaded;
    const FilesTrophy& file = trophy->file;
    // The callback holds the record and the promise but not this object. Without a model the
    // picture stays null and the promise resolves to false.
    downloadPicture(file.carousel_url, file.version, assetName(file.carousel_url))
        .then(nullptr, [trophy, loaded](const PicturePtr& model) {
            trophy->ContentCarrousel = model;
            trophy->CarrouselSprite = model ? model->image : QImage();
            loaded.resolve(model != nullptr);
        });
    return loaded;
}

void TrophyPages::loadSticker(const TrophyPtr& trophy)
{
    if (m_source != Catalogue || !lacksSticker(trophy))
        return;
    const QString pictureId = stickerPictureId(trophy->sticker);
    auto download = m_stickers.find(pictureId);
    // Downloads are kept by picture id, so trophies with the same sticker share one. Only a
    // download that settled with a null image is started again; one still under way is joined.
    if (download == m_stickers.end() || (download->settled() && download->value().isNull()))
        download = m_stickers.insert(pictureId, downloadSticker(trophy->sticker));
    download->then(this, [this, trophy](const QImage& disc) {
        trophy->sticker.stickerTexture = disc;
        Q_EMIT pictureLoaded(*trophy);
    });
}

Routine TrophyPages::StickersWrongLoadedRecuperation()
{
    // Looks again each second, and ends only when no record lacks a sticker that has a picture id.
    // Records added by later pages are seen too, as the list is read anew each time.
    while (std::ranges::any_of(records(), lacksSticker)) {
        co_await seconds(1);
        // A copy, so that the loop stays valid if the list changes while stickers are being
        // loaded.
        const QList<TrophyPtr> trophies = records();
        for (const TrophyPtr& trophy : trophies)
            loadSticker(trophy);
    }
}

} // namespace velk
