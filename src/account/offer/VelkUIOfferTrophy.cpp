/*
 * Fills in, previews and sends a trophy offered to somebody. The chosen trophy and the form's
 * texts live in VelkcupManager, and the background in wizard().currentFondTexture, because the
 * preview and the picture chooser are other scenes. OnClickPreview writes the form into the shared
 * result, and start() reads it back on return. OnClickOffer sends the form once it is complete,
 * and OnClickContinue clears the shared state afterwards.
 */
#include "account/offer/VelkUIOfferTrophy.h"

#include "backend/results/VelkUserResultsAPIClientGeneric.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkErrorHandler.h"
#include "frame/state/VelkUser.h"
#include "platform/device/Log.h"
#include "platform/device/PictureEncoder.h"
#include "platform/device/Preferences.h"
#include "trophy/state/VelkcupManager.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {

const SceneRegistration<VelkUIOfferTrophy> scene(VelkParameters::OFFER_TROPHY,
                                                 "account/offer/OfferTrophy.qml");

void VelkUIOfferTrophy::start()
{
    const VelkcupManager& manager = VelkcupManager::Instance();
    // The form waits in these two fields while the preview is open.
    if (const VelkEventPtr& result = manager.AssociatedUserResult) {
        // The mapping must match OnClickPreview: info1 carries the address and info2 the result.
        InputEmail.setText(result->info1);
        InputResult.setText(result->info2);
    }
    const auto& catalogue = VelkUser::Instance().CatalogTrophies;
    // If the selected id is not in the catalogue, the picture and the name are left as the scene
    // made them.
    if (const auto trophy = std::ranges::find(catalogue, manager.SelectedTrophyId, &Trophy::id);
        trophy != catalogue.end()) {
        trophyImage.setImage((*trophy)->CarrouselSprite);
        trophyName.setText((*trophy)->catalog_name);
    }
    showBackground();
    // The chooser is opened on top of this screen, so start() does not run again when it closes;
    // this signal brings the new background in.
    connect(&scenes(), &Scenes::changed, this, &VelkUIOfferTrophy::showBackground);
}

void VelkUIOfferTrophy::showBackground() const
{
    fondImage.setImage(wizard().currentFondTexture);
}

void VelkUIOfferTrophy::OnClickChooseBackground()
{
    // The old background is dropped before the chooser opens. If none is picked there, it stays
    // null, and OnClickOffer then answers with BlocIncomplete.
    wizard().currentFondTexture = {};
    scenes().add(VelkParameters::TRIAL_PICTURE_BACKGROUND_CHOOSE);
}

void VelkUIOfferTrophy::OnClickPreview()
{
    const VelkcupManager& manager = VelkcupManager::Instance();
    // Both objects are written to below, so without either of them there is nothing to preview.
    if (!manager.TrophyToDisplay || !manager.AssociatedUserResult)
        return;
    // The scene's own name is stored under both keys ahead of the load, for the preview to find.
    service<Preferences>().setText(VelkParameters::PREVIOUS_PREVIEW_SCENE, sceneName());
    service<Preferences>().setText(VelkParameters::PREVIOUS_SCENE, sceneName());

    Velkcup& trophy = *manager.TrophyToDisplay;
    // A background that was picked but not uploaded has no id yet, so a marker takes its place; an
    // empty id means none was picked.
    trophy.BackGroundImageId = wizard().currentFondTexture.isNull() ? "" : Velkcup::unsavedBackground;
    trophy.release3DObjects();

    VelkEvent& result = *manager.AssociatedUserResult;
    result.resultNumber = 0;
    // One typed text feeds three fields. With "1st" entered, the event name, the result text and
    // info2 all read "1st"; info2 is the one start() restores.
    result.eventName = result.resultTxt = result.info2 = InputResult.text();
    result.sous_epreuve = QString();
    result.info1 = InputEmail.text();
    result.wording = [](VelkEvent& gift) { gift.epreuve = translate("FakeTrialName"); };
    result.reword();
    scenes().load(VelkParameters::TROPHY_PREVIEW);
}

bool VelkUIOfferTrophy::ValidateInputs() const
{
    // The second check runs only if the first passes. With both fields empty only the address is
    // marked, and the result gets its mark once the address is filled in.
    return ui::markFaults({{emailMissing, !InputEmail.text().isEmpty()}}) &&
           ui::markFaults({{resultMissing, !InputResult.text().isEmpty()}});
}

void VelkUIOfferTrophy::OnClickOffer()
{
    if (loadingCircle.shown())
        return;
    const QImage& background = wizard().currentFondTexture;
    // The inputs are checked first, so that their marks appear even when the background is missing
    // too. The background has no mark of its own, only this panel.
    if (!ValidateInputs() || background.isNull())
        return BlocIncomplete.show();

    ToggleLoading(true);
    // The arguments are taken from the form at this moment; typing during the call does not change
    // what is sent.
    accepted(VelkUserResultsAPIClientGeneric::Instance().OfferTrophy(
                 VelkcupManager::Instance().SelectedTrophyId, asJpeg(background), InputEmail.text(),
                 InputResult.text()))
        .always(this, [this] { ToggleLoading(false); })
        .then(
            this, [this](const auto&) { BlocComplete.show(); },
            [this](const Failure& error) {
                log::error("Error while offering trophy : " + error.message());
                showFailure(BlocFailed, error);
            });
}

void VelkUIOfferTrophy::HideBlocs()
{
    BlocIncomplete.hide();
    BlocComplete.hide();
    BlocFailed.hide();
}

void VelkUIOfferTrophy::OnClickContinue()
{
    VelkUser::Instance().OfferingTrophy = false;
    // Sprite and texture are emptied together, or the next offer would start with this one's
    // photo.
    wizard().currentFondSprite = wizard().currentFondTexture = {};
    // Else the next preview of this trophy would still bear the recipient's address and result.
    VelkcupManager::Instance().forgetTrophy(VelkcupManager::Instance().SelectedTrophyId);
    scenes().load(VelkParameters::Start().FirstScenePreference);
}

void VelkUIOfferTrophy::OnClickBack()
{
    scenes().load(VelkParameters::TRIAL_CATALOG);
}

} // namespace velk
