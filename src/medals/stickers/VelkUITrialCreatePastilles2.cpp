/*
 * Fills the picker from the sticker cache held by the user object, which both kinds share and
 * which outlasts this screen. Showing a tab places what the cache already has, pauses the loader
 * of the other kind and resumes its own. Each page adds its stickers to the cache, waits for their
 * pictures and places them in list order. Choosing and deleting work on the cache by id, and the
 * grid is then rebuilt from it where needed.
 */
#include "medals/stickers/VelkUITrialCreatePastilles2.h"

#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "medals/designer/MedalDesign.h"
#include "platform/device/Log.h"
#include "trophy/state/Downloads.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrialCreatePastilles2> scene(VelkParameters::TRIAL_CREATE_STICKER,
                                                           "medals/stickers/StickerPicker.qml");

QList<Sticker>& cache()
{
    return VelkUser::Instance().CatalogStickers;
}

// The pointer holds only until the cache is next changed, so callers look the sticker up again
// after each wait.
Sticker* cached(const QString& stickerId)
{
    const auto found = std::ranges::find(cache(), stickerId, &Sticker::id);
    return found == cache().end() ? nullptr : &*found;
}

/// Puts a sticker in the cache, unless it is there, and then its picture.
Promise<QImage> addToCache(Sticker sticker, bool standard)
{
    sticker.standard = standard;
    if (!cached(sticker.id))
        cache() << sticker;
    // A picture that is already known settles the promise at once, without a download.
    if (const QImage& known = cached(sticker.id)->stickerTexture; !known.isNull())
        return Promise<QImage>::resolved(known);
    return downloadSticker(sticker).then(VelkUser::Instance().session(),
                                         [id = sticker.id](const QImage& disc) {
                                             // The sticker may have been deleted while its picture
                                             // was on the way, and the picture is then dropped.
                                             if (Sticker* kept = cached(id))
                                                 kept->stickerTexture = disc;
                                         });
}

} // namespace

void VelkUITrialCreatePastilles2::start()
{
    TileScreen::start();
    // Both loaders are watched before onClickPerso(), which resumes one of them: its first signals
    // would otherwise go unheard.
    watch(m_standardPages);
    watch(m_ownPages);
    onClickPerso();
}

void VelkUITrialCreatePastilles2::showTab(bool standard)
{
    // Each change of tab ends the delete mode. A deletion does so too, as it goes through
    // onClickPerso().
    m_deleting = false;
    TileScreen::showTab(standard);
    (standard ? m_ownPages : m_standardPages).pause();
    (standard ? m_standardPages : m_ownPages).resume();
}

Routine VelkUITrialCreatePastilles2::_GetAndLoadStickers(int page, bool standard, Promise<bool> more)
{
    const auto reply = accepted(VelkTrialCreateAPIClient::Instance().GetStickers(
        accessToken(), standard, page, VelkParameters::TROPHIES_PER_PAGE));
    co_await reply;
    // Rejecting `more` makes the loader stop and report, with the same page still next.
    if (!reply.succeeded())
        co_return more.reject(reply.failure());

    const QList<Sticker>& stickers = reply.value().data;
    std::vector<Promise<QImage>> pictures;
    for (const Sticker& sticker : stickers)
        pictures.push_back(addToCache(sticker, standard));
    // The pictures load side by side, but the tiles keep the order of the list.
    for (qsizetype i = 0; i < stickers.size(); ++i) {
        const Promise<QImage> picture = pictures[i];
        // A failed download does not end the loop. That sticker keeps a null picture, and place()
        // leaves it out.
        co_await picture;
        if (const Sticker* sticker = cached(stickers[i].id))
            _InstanciateSticker(*sticker);
    }
    // Only an empty page ends the list. If page 0 brings three stickers, page 1 is still asked
    // for.
    more.resolve(!stickers.isEmpty());
}

void VelkUITrialCreatePastilles2::placeKnownTiles()
{
    for (const Sticker& sticker : std::as_const(cache()))
        _InstanciateSticker(sticker);
}

void VelkUITrialCreatePastilles2::_InstanciateSticker(const Sticker& sticker)
{
    // The cache mixes both kinds, so the tab filters here. The search narrows the standard
    // stickers alone; the user's own are shown whatever the key.
    if (sticker.standard == standardTab() && (!sticker.standard || matchesSearch(sticker.name)))
        place({sticker.id, sticker.name, sticker.stickerTexture});
}

void VelkUITrialCreatePastilles2::onClickSelectSticker(const QString& stickerId)
{
    if (const Sticker* sticker = cached(stickerId))
        MedalDesign::chooseSticker(*sticker);
    Return();
}

void VelkUITrialCreatePastilles2::Return()
{
    scenes().load(VelkParameters::TRIAL_CREATE_MEDAL_CREATION);
}

void VelkUITrialCreatePastilles2::onClickPlus()
{
    scenes().load(VelkParameters::STICKER_CHOOSE);
}

void VelkUITrialCreatePastilles2::onClickDustbin()
{
    m_deleting = !m_deleting;
    Q_EMIT stateChanged();
}

void VelkUITrialCreatePastilles2::OnClickSupprimerPastille(const QString& stickerId)
{
    // When the id is not found the position equals the size of the cache, which the next test
    // catches.
    const qsizetype position = std::ranges::find(cache(), stickerId, &Sticker::id) - cache().begin();
    if (position == cache().size())
        return;
    // Taken out before the server answers, so the tile goes at once. The copy and its position are
    // kept for a refusal.
    const Sticker removed = cache().takeAt(position);
    onClickPerso();

    const auto putBack = [removed, position](const Failure& error) {
        log::error("VelkUITrialCreatePastilles2 | " + error.message());
        // A page read in the meantime may have brought the sticker back, so it is not added twice.
        // The position is capped as the cache may have shrunk: taken from 5 with 3 left, it goes
        // in at 3.
        if (!cached(removed.id))
            cache().insert(std::min(position, cache().size()), removed);
    };
    // The first failure handler hangs on the session, so the cache is put right even without this
    // screen. The second needs the screen and comes after it, so that rebuildTiles() finds the
    // sticker again.
    accepted(VelkTrialCreateAPIClient::Instance().DeleteSticker(accessToken(), removed.id))
        .then(VelkUser::Instance().session(), {}, putBack)
        .then(this, {}, [this](const Failure& error) {
            rebuildTiles();
            showFailure(deletionFailed, error);
        });
}

void VelkUITrialCreatePastilles2::deleteCatalogueSticker()
{
    cache().clear();
    rebuildTiles();
}

} // namespace velk
