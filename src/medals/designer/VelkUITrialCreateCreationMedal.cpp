/*
 * Shows the design kept in the wizard, opens the scenes that change its parts and sends the
 * finished medal to the server. start() fills the screen from the wizard, while the model chooser,
 * which lies on top, calls addImageTrophy to refresh the medal. Saving is a chain: onSaveMedal
 * checks the parts, createMedal obtains an id, and uploadPictures sends the background and then
 * the baked picture under that id. A failed request ends the chain in showCreationFailure.
 */
#include "medals/designer/VelkUITrialCreateCreationMedal.h"

#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "frame/core/VelkParameters.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkErrorHandler.h"
#include "medals/catalogue/Preview.h"
#include "medals/designer/MedalDesign.h"
#include "platform/device/Log.h"
#include "platform/device/PictureEncoder.h"
#include "platform/device/Preferences.h"
#include "trophy/state/Velkcup.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {
namespace {

const SceneRegistration<VelkUITrialCreateCreationMedal> scene(VelkParameters::TRIAL_CREATE_MEDAL_CREATION,
                                                              "medals/designer/Designer.qml");

void returnToOpener()
{
    const auto& preferences = service<Preferences>();
    const QString opener =
        preferences.text(VelkParameters::PREVIOUS_MEDALCREATE_SCENE, VelkParameters::TRIAL_CREATE);
    scenes().load(opener);
    const QString overlay = preferences.text(VelkParameters::PREVIOUS_MEDALCREATE_ADDITIVE_SCENE,
                                             VelkParameters::TRIAL_CREATE_OFFER);
    // Just this one opener gets an overlay back, so for the others the default above has no
    // effect.
    if (opener == VelkParameters::TRIAL_CREATE_ACCUEIL && !overlay.isEmpty())
        scenes().add(overlay);
}

// Reads the outcome without waiting for it, so the request must have been awaited first.
template <class Reply>
bool succeededOrLogged(const Promise<Reply>& request)
{
    if (!request.succeeded())
        log::error("VelkUITrialCreateCreationMedal | " + request.failure().message());
    return request.succeeded();
}

Promise<CreateTrophyResponse> requestCreation(const QString& name)
{
    const QString& eventId = wizard().currentTrial->id;
    const CreateTrophyBody body{.name = name,
                                .template_trophy_id = wizard().templateTrophyId,
                                .sticker_id = wizard().templateStickerId,
                                .trial_id = eventId.isEmpty() ? QString() : eventId};
    // A reply without an id is not accepted, because the uploads that follow are addressed by it.
    return accepted(VelkTrialCreateAPIClient::Instance().CreateTrophy(accessToken(), body),
                    [](const CreateTrophyResponse& reply) { return !reply.data.id.isEmpty(); });
}

} // namespace

VelkUITrialCreateCreationMedal::VelkUITrialCreateCreationMedal()
    : Screen(VelkParameters::CREATE_TRIAL_MEDAL_CREATION_MANAGER)
{
}

bool VelkUITrialCreateCreationMedal::privateFlow()
{
    return wizard().FromCreatePrivateTrial;
}

void VelkUITrialCreateCreationMedal::start()
{
    logoImage.setImage(wizard().currentStickerSprite);
    fondImage.setImage(wizard().currentFondTexture);
    medalName.setText(wizard().CreatingTrophyName);
    addImageTrophy();
}

void VelkUITrialCreateCreationMedal::addImageTrophy()
{
    const auto& model = wizard().templateTrophy;
    if (!model)
        return;
    // Kept in a member because uploadPictures sends this same image later. It must be baked again
    // whenever the model or the sticker changes; when it is null, the plain model is shown.
    TextureMedalWithPastille = MedalDesign::bakeSticker(*model, wizard().currentStickerSprite);
    imageMedailleModel.setImage(TextureMedalWithPastille.isNull() ? model->image : TextureMedalWithPastille);
}

void VelkUITrialCreateCreationMedal::onClickChangeModel()
{
    scenes().add(VelkParameters::TRIAL_CREATE_MODEL);
}

void VelkUITrialCreateCreationMedal::onClickNewPastille()
{
    scenes().load(VelkParameters::STICKER_CHOOSE);
}

void VelkUITrialCreateCreationMedal::onClickCataloguePastilles()
{
    scenes().add(VelkParameters::TRIAL_CREATE_STICKER);
}

void VelkUITrialCreateCreationMedal::onClickNewFond()
{
    scenes().load(VelkParameters::TRIAL_PICTURE_BACKGROUND_CHOOSE);
}

void VelkUITrialCreateCreationMedal::onClickServicePlus()
{
    scenes().add(VelkParameters::SERVICE_PLUS);
}

void VelkUITrialCreateCreationMedal::OnClickPreview()
{
    std::optional<Trophy>& medal = wizard().trophy;
    if (!medal || medal->id.isEmpty())
        return;
    // The photo has no id before it is uploaded, so a marker takes its place. Without a photo, an
    // id that came with the template is emptied too.
    medal->background_image_id = wizard().currentFondTexture.isNull() ? "" : Velkcup::unsavedBackground;
    // Without an event, the medal shows a place over a whole number.
    const VelkTrialsData& event = *wizard().currentTrial;
    // Both ids must be empty: an event without an id that already has a trial type is shown with
    // its own type.
    const bool noEvent = event.id.isEmpty() && event.trial_type.id.isEmpty();
    const TrialTypeItem wholeNumber{.format = "D"};
    // wholeNumber ends with this method, so the pointer holds for the length of the call only.
    openPreview(*medal, sceneName(), noEvent ? &wholeNumber : &event.trial_type);
}

void VelkUITrialCreateCreationMedal::onChangeTrophyName(const QString& name)
{
    wizard().CreatingTrophyChanged = true;
    // start() puts this copy back into the field, while saving reads the field itself.
    wizard().CreatingTrophyName = name;
}

void VelkUITrialCreateCreationMedal::onClickBackPanel(bool safety)
{
    // The popup leaves the screen open, and going on takes another call. An unchanged design
    // leaves without a reset, so the wizard still holds it.
    if (safety && wizard().CreatingTrophyChanged)
        return BlocEnregistrer.show();
    if (!safety)
        ResetCreatingTrophy();
    returnToOpener();
}

void VelkUITrialCreateCreationMedal::ResetCreatingTrophy()
{
    medalName.clear();
    // Comes after the field is cleared, so that CreatingTrophyChanged ends up false even if
    // clearing reports a change of name.
    MedalDesign::reset();
}

void VelkUITrialCreateCreationMedal::OnClickCreateMedal()
{
    BlocEnregistrer.hide();
    PanelNomMedaille.show();
    medalName.focus();
}

void VelkUITrialCreateCreationMedal::hideBlocs()
{
    for (const ui::Object* popup : {&panelSaisieIncomplete, &panelEchecDeCreation, &panelTrophyCreated,
                                    &PanelNomMedaille, &BlocEnregistrer})
        popup->hide();
}

void VelkUITrialCreateCreationMedal::onSaveMedal()
{
    PanelNomMedaille.hide();
    // While the circle shows, a save is under way, and a second one would create a second medal.
    // An empty name ends here with no message.
    if (loadingCircle2.shown() || medalName.text().isEmpty())
        return;
    const VelkTrialCreateManager& design = wizard();
    // The two ids go into the creation request and the background is uploaded right after it, so
    // all three are checked before anything is sent.
    if (design.templateStickerId.isEmpty() || design.templateTrophyId.isEmpty() ||
        design.currentFondTexture.isNull())
        return panelSaisieIncomplete.show();
    createMedal();
}

Routine VelkUITrialCreateCreationMedal::createMedal()
{
    loadingCircle2.show();
    const auto created = requestCreation(medalName.text());
    co_await created;
    if (!succeededOrLogged(created))
        co_return showCreationFailure(created.failure());
    // Not awaited: the circle stays up, and uploadPictures takes it down when it ends.
    uploadPictures(created.value().data.id);
}

// The id is taken by value, because the reply it comes from can be gone while this routine still
// waits for the server.
Routine VelkUITrialCreateCreationMedal::uploadPictures(QString trophyId)
{
    auto& client = VelkTrialCreateAPIClient::Instance();
    const auto background =
        accepted(client.PostBackGroundPicture(accessToken(), trophyId, asJpeg(wizard().currentFondTexture)));
    co_await background;
    // A medal without its pictures is of no use, so it failed as much as one not created.
    if (!succeededOrLogged(background))
        co_return showCreationFailure(background.failure());
    if (!TextureMedalWithPastille.isNull()) {
        // PNG keeps the alpha channel of the baked picture, which JPEG cannot store.
        const auto picture =
            accepted(client.PostCarrouselPicture(accessToken(), trophyId, asPng(TextureMedalWithPastille)));
        co_await picture;
        if (!succeededOrLogged(picture))
            co_return showCreationFailure(picture.failure());
        // Cleared only after both uploads, so that leaving after a failed save still brings up the
        // offer to save.
        wizard().CreatingTrophyChanged = false;
        panelTrophyCreated.show();
    }
    loadingCircle2.hide();
}

void VelkUITrialCreateCreationMedal::showCreationFailure(const Failure& error)
{
    // Also opens the way for another try, since onSaveMedal returns early while the circle shows.
    loadingCircle2.hide();
    showFailure(panelEchecDeCreation, error);
}

} // namespace velk
