/*
 * Holds the trophy being shown together with the result it belongs to, and caches both so that
 * what was loaded can be used again. A catalogue trophy enters through `SetTrophyToDisplay`, which
 * makes up a result around it, and a real result enters through `SetAssociatedUserResult`. New
 * ones pass through `display`, which sets the pair, and are cached afterwards. The texts of a
 * made-up result come from a stored function, so they can be produced again. Carousel pictures are
 * loaded by a separate routine that reports through a promise.
 */
#include "trophy/state/VelkcupManager.h"

#include "backend/results/ResultRecords.h"
#include "frame/core/I18n.h"
#include "platform/device/Clock.h"
#include "trophy/state/Downloads.h"
#include "trophy/state/TrialHelper.h"
#include "trophy/state/VelkTrialsManager.h"

namespace velk {
namespace {

Trial trialOfPreview()
{
    const auto& current = VelkTrialsManager::Instance().CurrentTrial;
    if (!current)
        return {.id = "", .date = service<Clock>().nowLocal().toString("yyyy-MM-dd HH:mm:ss.zzz")};
    return {.id = current->id,
            .date = current->date,
            .name = current->name,
            .event_name = current->event_name,
            .subname = current->subname,
            .sponsor = current->sponsor};
}

/// The names of the trial that a preview makes up when no trial is current.
void wordMadeUpTrial(VelkEvent& result)
{
    // A result that has a trial keeps the names read from it.
    if (!result.trialId.isEmpty())
        return;
    result.eventName = translate("PreviewEventName");
    result.epreuve = translate("PreviewTrialName");
    result.sous_epreuve = translate("PreviewCategoryName");
}

/// The medal designer changes the sticker and the photo of a record that keeps its id.
void refresh(Velkcup& trophy, const Trophy& record)
{
    // An empty field in the record means no change here, so a record without a sticker leaves the
    // present one.
    if (!record.sticker_id.isEmpty())
        trophy.sticker_id = record.sticker_id;
    if (!record.sticker.id.isEmpty() || !stickerPictureId(record.sticker).isEmpty())
        trophy.sticker = record.sticker;
    // An empty photo id normally keeps the current photo. The exception is a photo still marked
    // "ToSave", which gives way to whatever the record holds, even nothing.
    if (!record.background_image_id.isEmpty() || trophy.BackGroundImageId == Velkcup::unsavedBackground) {
        // The loaded texture is dropped only when the id differs, so an unchanged photo need not
        // be loaded again.
        if (trophy.BackGroundImageId != record.background_image_id)
            trophy.BackGroundTexture = {};
        trophy.BackGroundImageId = record.background_image_id;
    }
    // Destroys the model and clears its loaded flag, so that it gets built again with the new
    // sticker.
    trophy.releaseObject();
}

} // namespace

void VelkcupManager::SetTrophyToDisplay(const Trophy& catalogTrophy, bool fakeEvent)
{
    const VelkcupPtr known = _TrophiesById.value(catalogTrophy.id);
    const VelkEventPtr knownResult = _UserResultsById.value(catalogTrophy.id);
    // Both caches must know the id, otherwise the pair is built afresh.
    if (known && knownResult) {
        refresh(*known, catalogTrophy);
        TrophyToDisplay = known;
        // The made-up result is only shown. The cached one stays in place for later calls.
        AssociatedUserResult = fakeEvent ? _CreateFakeUserResult(catalogTrophy) : knownResult;
        return;
    }
    display(_CreateFakeUserResult(catalogTrophy));
    TrophyToDisplayDTO = catalogTrophy;
    if (!catalogTrophy.id.isEmpty() && AssociatedUserResult->firstTrophy()) {
        _TrophiesById.insert(catalogTrophy.id, TrophyToDisplay);
        _UserResultsById.insert(catalogTrophy.id, AssociatedUserResult);
    }
}

void VelkcupManager::display(const VelkEventPtr& result)
{
    AssociatedUserResult = result;
    TrophyToDisplay = result->firstTrophy();
    // Screens always get an object, and the error flag tells them that there is no model to wait
    // for.
    if (!TrophyToDisplay) {
        TrophyToDisplay = std::make_shared<Velkcup>();
        TrophyToDisplay->Obj3DLoadedError = true;
    }
}

VelkEventPtr VelkcupManager::_CreateFakeUserResult(const Trophy& catalogTrophy) const
{
    const VelkUserResultsData result{
        .id = catalogTrophy.id, .trial = trialOfPreview(), .trophy = catalogTrophy};
    VelkEventPtr event = VelkEvent::readUncounted(result);
    event->FromDataEventResultReader(result);
    // The texts are looked up inside the function, so each run asks `translate` again instead of
    // keeping words fixed at creation.
    event->wording = [](VelkEvent& example) {
        wordMadeUpTrial(example);
        example.resultTxt = translate("PreviewResult");
        example.firstname = translate("PreviewFirstName");
        example.lastname = translate("PreviewLastName");
        example.gender = translate("PreviewGender");
    };
    event->reword();
    return event;
}

// Writes into the shared result, so if it is cached, the cached one changes too. The rank text is
// the one passed in, else one made from the trial type's format, else the preview text.
void VelkcupManager::SetAssociatedUserResultValues(const QString& firstName, const QString& lastName,
                                                   const QString& gender, int rank,
                                                   const TrialTypeItem* trialType,
                                                   std::function<QString()> rankText)
{
    if (!AssociatedUserResult)
        return;
    VelkEvent& result = *AssociatedUserResult;
    result.firstname = firstName;
    result.lastname = lastName;
    result.gender = gender;
    result.resultNumber = rank;
    if (!rankText && trialType && !trialType->format.isEmpty()) {
        // Copies the trial type, because the function is kept in the result and may run after the
        // caller's pointer has become invalid. Rank 3 gives its ordinal, " / " and the format.
        rankText = [rank, type = *trialType] {
            return ordinal(rank) + " / " + TrialHelper::ToDisplayableFormat(&type, true);
        };
    }
    if (!rankText)
        rankText = [] { return translate("PreviewResult"); };
    // Replaces the wording of `_CreateFakeUserResult`, which would put the preview names back over
    // those just set. For that reason this one leaves the person's names alone.
    result.wording = [rankText = std::move(rankText)](VelkEvent& example) {
        wordMadeUpTrial(example);
        example.resultTxt = rankText();
    };
    result.reword();
}

void VelkcupManager::SetAssociatedUserResult(const VelkUserResultsData& userResult)
{
    // A result seen before is shown from the cache, and the data passed in is not read again.
    if (const VelkEventPtr known = _UserResultsById.value(userResult.id))
        return display(known);
    display(VelkEvent::readUncounted(userResult));
    if (!userResult.id.isEmpty())
        _UserResultsById.insert(userResult.id, AssociatedUserResult);
    // Results are cached here under their own id and trophies under the trophy's, whereas
    // `SetTrophyToDisplay` uses the trophy's id for both.
    if (!userResult.trophy.id.isEmpty() && AssociatedUserResult->firstTrophy())
        _TrophiesById.insert(userResult.trophy.id, TrophyToDisplay);
}

void VelkcupManager::DeActivateAndDestroyObjects()
{
    // Frees the 3-D instances only. The trophy stays selected and cached.
    if (TrophyToDisplay)
        TrophyToDisplay->release3DObjects();
}

// A trophy on display stays alive through `TrophyToDisplay`. Forgetting it only makes the next
// request for it build a new one.
void VelkcupManager::forgetTrophy(const QString& trophyId)
{
    _TrophiesById.remove(trophyId);
    _UserResultsById.remove(trophyId);
}

Promise<bool> VelkcupManager::LoadTrophyCarrouselImageOrBundle(std::shared_ptr<Trophy> trophy)
{
    const Promise<bool> done;
    loadCarrouselPicture(std::move(trophy), done);
    return done;
}

// Parameters are taken by value because the routine outlives the call that starts it, and its own
// copy of the pointer keeps the trophy alive across each wait.
Routine VelkcupManager::loadCarrouselPicture(std::shared_ptr<Trophy> trophy, Promise<bool> done)
{
    PreviousBundleDownloadFinished = false;
    // The trophy's own carousel image comes before the catalogue's, and the bundle is used only
    // when neither id is set.
    const QString imageId = trophy->carrousel_image_id.isEmpty() ? trophy->carrousel_catalog_image_id
                                                                 : trophy->carrousel_image_id;
    if (!imageId.isEmpty()) {
        const auto png = downloadPng(imageId);
        co_await png;
        // A failed download leaves the earlier picture as it was. A successful one also drops the
        // bundle object, which no longer matches the picture.
        if (!png.value().isNull()) {
            trophy->CarrouselSprite = png.value();
            trophy->ContentCarrousel.reset();
        }
    } else {
        const FilesTrophy& file = trophy->file;
        const auto object = downloadPicture(file.carousel_url, file.version, assetName(file.carousel_url));
        co_await object;
        if (object.value()) {
            trophy->ContentCarrousel = object.value();
            trophy->CarrouselSprite = object.value()->image;
        }
        // The sticker is fetched only for a bundle picture that arrived, and only if its texture
        // is not there already.
        if (object.value() && !trophy->sticker_id.isEmpty() && trophy->sticker.stickerTexture.isNull()) {
            const auto disc = downloadSticker(trophy->sticker);
            co_await disc;
            trophy->sticker.stickerTexture = disc.value();
        }
    }
    PreviousBundleDownloadFinished = true;
    // Failure is reported as false and not as a rejection. A picture from an earlier load counts
    // as success.
    done.resolve(!trophy->CarrouselSprite.isNull());
}

} // namespace velk
