/*
 * Reads the first page of the standard or the user's own stickers, downloads their pictures and
 * sets them out as tiles. A change of tab leads through GetStickers() to loadPictures(), and the
 * server is asked for a list only while that list is empty. List requests and picture downloads
 * share the counter m_awaited, which decides whether the screen counts as loading. Apart from
 * this, a single mode at a time (deleting, editing or ordering) can be on, and switchMode() guards
 * the changes.
 */
#include "medals/stickers/VelkUITrialCreatePastilles.h"

#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "medals/designer/MedalDesign.h"
#include "medals/stickers/VelkUITrialCreatePastilles2.h"
#include "trophy/state/Downloads.h"

namespace velk {

const SceneRegistration<VelkUITrialCreatePastilles> scene("TrialCreatePastillesGestion",
                                                          "medals/stickers/StickerManagement.qml");

void VelkUITrialCreatePastilles::start()
{
    TileScreen::start();
    GetStickers(true);
}

void VelkUITrialCreatePastilles::showTab(bool standard)
{
    TileScreen::showTab(standard);
    GetStickers(standard);
}

void VelkUITrialCreatePastilles::GetStickers(bool standard)
{
    // A list that was read before only has its missing pictures fetched. An empty reply leaves the
    // list empty, so the next visit to the tab asks again.
    if (!stickersOf(standard).isEmpty())
        return loadPictures(standard);
    read()->start();
    countAwaited(+1);
    accepted(VelkTrialCreateAPIClient::Instance().GetStickers(accessToken(), standard, 0,
                                                              VelkParameters::TROPHIES_PER_PAGE))
        .then(
            this,
            [this, standard](const VelkStickersResponse2& reply) {
                stickersOf(standard) = reply.data;
                // The kind comes from the request and is stamped on every sticker, whatever the
                // reply says.
                for (Sticker& sticker : stickersOf(standard))
                    sticker.standard = standard;
                loadPictures(standard);
            },
            [this, standard](const Failure& error) {
                readFailed(error, "GetStickers", [this, standard] { GetStickers(standard); });
            })
        .always(this, [this] { countAwaited(-1); });
}

void VelkUITrialCreatePastilles::loadPictures(bool standard)
{
    // The loop walks a copy, so the handlers below may write to the member list without disturbing
    // it.
    const QList<Sticker> stickers = stickersOf(standard);
    for (const Sticker& wanted : stickers) {
        if (!wanted.stickerTexture.isNull())
            continue;
        countAwaited(+1);
        downloadSticker(wanted).then(this, [this, standard, id = wanted.id](const QImage& disc) {
            // The sticker is looked up again by id, since the list may have changed while its
            // picture was on the way.
            for (Sticker& sticker : stickersOf(standard)) {
                if (sticker.id == id)
                    sticker.stickerTexture = disc;
            }
            // Once all are in, the tiles take the order of the list.
            countAwaited(-1);
            // Relies on the count having just been lowered. With three pictures awaited, the first
            // two arrivals only add tiles and the third rebuilds the grid.
            loading() ? placeKnownTiles() : rebuildTiles();
        });
    }
}

void VelkUITrialCreatePastilles::countAwaited(int change)
{
    m_awaited += change;
    Q_EMIT stateChanged();
}

void VelkUITrialCreatePastilles::placeKnownTiles()
{
    // Offering every sticker again does no harm: place() skips those already on the grid and those
    // still without a picture.
    for (const Sticker& sticker : stickersOf(standardTab()))
        place({sticker.id, {}, sticker.stickerTexture});
}

void VelkUITrialCreatePastilles::onClickTile(const QString& stickerId)
{
    if (auto* picker = scenes().find<VelkUITrialCreatePastilles2>())
        picker->onClickSelectSticker(stickerId);
}

void VelkUITrialCreatePastilles::OnClickPastille(const QString& stickerId)
{
    // Both kinds are searched, whichever tab is on show. An unknown id leaves the design as it was
    // but still goes to the designer.
    const QList<Sticker> stickers = StandardStickers + UserStickers;
    if (const auto chosen = std::ranges::find(stickers, stickerId, &Sticker::id); chosen != stickers.end())
        MedalDesign::chooseSticker(*chosen);
    scenes().load(VelkParameters::TRIAL_CREATE_MEDAL_CREATION);
}

void VelkUITrialCreatePastilles::onClickBackPanel()
{
    // As the active scene it has to load the designer in its place; otherwise it lies over another
    // scene and unloading it is enough.
    if (scenes().active() == sceneName())
        scenes().load(VelkParameters::TRIAL_CREATE_MEDAL_CREATION);
    else
        unloadScene();
}

bool VelkUITrialCreatePastilles::switchMode(Mode mode, bool on)
{
    // A mode must be left before another starts: while Ordering is on, a call for Editing returns
    // false and changes nothing. Switching off a mode that is not on is refused too, unless the
    // screen is Browsing.
    if (VelkUser::Instance().IsMenuActive || (m_mode != Browsing && m_mode != mode))
        return false;
    m_mode = on ? mode : Browsing;
    Q_EMIT stateChanged();
    return true;
}

void VelkUITrialCreatePastilles::showCateGrisee()
{
    if (switchMode(Editing, true) && VelkParameters::ShowTutorial(VelkParameters::EditTutoName))
        CanvasEditTuto.show();
}

void VelkUITrialCreatePastilles::OrderCategories(bool activate)
{
    // Switching the mode off also succeeds, so activate is tested again to keep the tutorial for
    // the way in.
    if (switchMode(Ordering, activate) && activate &&
        VelkParameters::ShowTutorial(VelkParameters::OrderTutoName))
        CanvasClasserTuto.show();
}

void VelkUITrialCreatePastilles::hideEditTuto()
{
    // The box is saved only when the tutorial closes, so ticking and unticking it before then
    // leaves no trace.
    VelkParameters::SetTutorialPreference(VelkParameters::EditTutoName, _ShowEditTuto);
    CanvasEditTuto.hide();
}

void VelkUITrialCreatePastilles::HideClasserTuto()
{
    VelkParameters::SetTutorialPreference(VelkParameters::OrderTutoName, _ShowOrderTuto);
    CanvasClasserTuto.hide();
}

void VelkUITrialCreatePastilles::showDeleteTuto(const QString&)
{
    if (!_ClickedCategory)
        return;
    // The name is copied into the function, so the text can be made again after _ClickedCategory
    // has changed.
    CanvasDeleteTuto.compose(
        [name = _ClickedCategory->name] { return translate("StickerCategoryDelete", name); });
    CanvasDeleteTuto.show();
}

} // namespace velk
