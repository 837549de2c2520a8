/*
 * Stages the trophy held by VelkcupManager with an example result engraved on it. start() takes
 * the result, writes the caption and launches two separate loads, one for the background and one
 * for the trophy. The trophy's load goes in order: placing, engraving, sticker, reveal, then
 * finishBuild(). `m_result` must be set before that, because GraveTrophy() and writeCaption() read
 * it without a check.
 */
#include "trophy/preview/VelkUITrophyPreview.h"

#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "trophy/stage/Engraving.h"
#include "trophy/state/Downloads.h"
#include "trophy/state/VelkcupManager.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrophyPreview> scene(SceneNames::TROPHY_PREVIEW,
                                                   "trophy/preview/TrophyPreview.qml");

// A result number above 0 gives its ordinal. Otherwise an offered trophy has no rank, and any
// other shows the placeholder wording.
QString rankOf(const VelkEvent& result)
{
    if (result.resultNumber > 0)
        return ordinal(result.resultNumber);
    return VelkUser::Instance().OfferingTrophy ? "" : translate("PreviewPlace");
}

/// The photo that has just been framed for a medal or an offer, when the preview is of that one.
std::optional<QImage> framedPhoto()
{
    const QImage& photo = VelkTrialCreateManager::Instance().currentFondTexture;
    const bool fromDesigner = service<Preferences>().text(PreferenceKeys::PREVIOUS_PREVIEW_SCENE) ==
                              SceneNames::TRIAL_CREATE_MEDAL_CREATION;
    // An offer returns its photo even when it is null, which makes Backdrop::show() clear the
    // view. A null photo from the designer gives nullopt instead, so the caller can go on to the
    // download.
    if (VelkUser::Instance().OfferingTrophy || (fromDesigner && !photo.isNull()))
        return photo;
    return std::nullopt;
}

} // namespace

void VelkUITrophyPreview::start()
{
    ExamineScreen::start();
    PanelMenu.setShown(!VelkTrialCreateManager::Instance().FromCreatePrivateTrial &&
                       !VelkUser::Instance().OfferingTrophy);

    const VelkcupManager& manager = VelkcupManager::Instance();
    m_result = manager.AssociatedUserResult;
    if (!m_result || !manager.TrophyToDisplay)
        return setTrophyMissing(true);
    // An example kept from an earlier preview may have been worded in another language.
    m_result->reword();
    writeCaption();
    _LoadAndDisplayBackground(manager.TrophyToDisplay);
    _LoadAndDisplayTrophy(manager.TrophyToDisplay);
}

void VelkUITrophyPreview::retranslate()
{
    if (!m_result)
        return;
    m_result->reword();
    writeCaption();
    // A trophy still on its way is engraved in the new language when it comes.
    for (world::Node* node : exhibit.nodes())
        GraveTrophy(*node);
}

void VelkUITrophyPreview::writeCaption() const
{
    txtEvent.setText(m_result->eventName);
    txtEpreuve.setText(m_result->epreuve);
    txtUser.setText(fullName(*m_result));
    txtPlace.setText(m_result->resultTxt);
}

void VelkUITrophyPreview::stop()
{
    ExamineScreen::stop();
    VelkcupManager::Instance().DeActivateAndDestroyObjects();
}

void VelkUITrophyPreview::onStroke(const Stroke& stroke)
{
    if (stroke.isInstant() || stroke.isTap() || stroke.trophyTouch)
        setModeExaminer();
}

// `trophy` is taken by value so that the coroutine keeps its own pointer across the waits.
Routine VelkUITrophyPreview::_LoadAndDisplayTrophy(VelkcupPtr trophy)
{
    const Promise<bool> placed = placeTrophy(trophy);
    co_await placed;
    if (placed.value()) {
        for (world::Node* node : exhibit.nodes())
            GraveTrophy(*node);
        if (!trophy->sticker_id.isEmpty()) {
            const Promise<QImage> albedo = loadSticker(trophy->sticker);
            // Only the wait matters here: the callback in loadStickerMap() lays the picture on the
            // trophy.
            co_await albedo;
        }
        revealTrophy(*trophy);
    }
    // This runs even when placing failed, since it is what ends the loading state.
    finishBuild(1.0 / 4, 1.0 / 5);
}

void VelkUITrophyPreview::GraveTrophy(world::Node& object) const
{
    const EngravedDates dates = previewDates(m_result->date.date());
    engrave(object, engravingTexts(*m_result, rankOf(*m_result), dates), Elements::ShownOnly);
    setPortrait(object, VelkUser::Instance().spriteProfil);
}

Promise<QImage> VelkUITrophyPreview::loadSticker(const Sticker& sticker)
{
    // The plain image stands in when the sticker has no albedo map.
    const QString& albedoId = sticker.albedo_map_id.isEmpty() ? sticker.image_id : sticker.albedo_map_id;
    const Promise<QImage> albedo = loadStickerMap(albedoId, &StickerLook::albedo);
    loadStickerMap(sticker.metallic_map_id, &StickerLook::metallic);
    loadStickerMap(sticker.normal_map_id, &StickerLook::normal);
    if (sticker.metallic_map_id.isEmpty())
        log::info("No Mettalic map Finded");
    if (sticker.normal_map_id.isEmpty())
        log::info("No Normal map Finded");
    return albedo;
}

// `map` names the one field of StickerLook to fill. The others stay null and setSticker() leaves
// those as they are, so the three downloads can land in any order.
Promise<QImage> VelkUITrophyPreview::loadStickerMap(const QString& imageId, QImage StickerLook::*map)
{
    if (imageId.isEmpty())
        return Promise<QImage>::resolved({});
    return downloadPng(imageId).then(this, [this, map](const QImage& image) {
        StickerLook look;
        look.*map = image;
        // The trophy may have gone while the picture was on its way.
        if (exhibit.Obj && !image.isNull())
            setSticker(*exhibit.Obj, look);
    });
}

// An empty id means the trophy's own background. Otherwise a photo just framed comes before the
// stored one, and the unsaved marker is not downloaded: without a framed photo it leaves the
// backdrop as it is.
void VelkUITrophyPreview::_LoadAndDisplayBackground(const VelkcupPtr& trophy)
{
    const auto show = [this](const QImage& photo) { backdrop.show(photo, cam().aspect()); };
    if (trophy->BackGroundImageId.isEmpty())
        showBackground(trophy);
    else if (const std::optional<QImage> photo = framedPhoto())
        show(*photo);
    else if (trophy->BackGroundImageId != Velkcup::unsavedBackground)
        downloadJpeg(trophy->BackGroundImageId).then(this, show);
}

} // namespace velk
