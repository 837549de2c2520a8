/*
 * Gives the framing screen its concrete uses, which differ in title, size limit, window shape,
 * destination and way out. The profile, sponsor, event and sticker cut-outs are uploaded, and
 * leaveAfter() quits once the upload succeeds; the background goes straight into the wizard's
 * state and quits at once. Results needed after the screen closes are written to VelkUser or the
 * wizard. The registrations at the end tie the classes to their scene names.
 */
#include "medals/framing/FramingScreen.h"

#include "backend/creation/VelkTrialCreateAPIClient.h"
#include "backend/users/VelkUserApiClient.h"
#include "frame/core/I18n.h"
#include "frame/core/VelkParameters.h"
#include "frame/core/VelkUIHelp.h"
#include "frame/state/VelkConnectionManager.h"
#include "frame/state/VelkUser.h"
#include "platform/device/PictureEncoder.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {
namespace {

class VelkUIPhotoCadrage : public FramingScreen {
public:
    VelkUIPhotoCadrage() : FramingScreen({translate("FramingProfile"), 1024, 1, true}) {}

    void quitterPhotoCadrage() override { unloadScene(); }

private:
    void deliver(const QImage& cutOut) override
    {
        const auto upload =
            accepted(VelkUserApiClient::Instance().PostUserPicture(accessToken(), asJpeg(cutOut)));
        // Bound to the user's session rather than to this screen, and capturing only the cut-out,
        // so the profile update does not depend on the screen's members.
        upload.then(VelkUser::Instance().session(), [cutOut](const VelkEmptyResponse&) {
            VelkUser& user = VelkUser::Instance();
            user.spriteProfil = cutOut;
            user.spriteProfilLoaded = true;
            Q_EMIT user.profileChanged();
        });
        leaveAfter(upload);
    }
};

/// A step of the wizard's back stack.
class WizardFraming : public FramingScreen {
public:
    using FramingScreen::FramingScreen;

    void quitterPhotoCadrage() override
    {
        if (wizard().PreviousScenes.isEmpty())
            scenes().load(VelkParameters::TRIAL_CREATE_ACCUEIL);
        else
            wizard().NavigateBackward();
    }
};

class VelkUITrialCreateSponsorPhotoCadrage : public WizardFraming {
public:
    // The decimal point keeps the division out of integers, where 3 / 2 would give 1; at 1.5, a
    // window 300 wide is 200 high.
    VelkUITrialCreateSponsorPhotoCadrage() : WizardFraming({translate("FramingSponsor"), 1024, 3.0 / 2}) {}

private:
    void deliver(const QImage& cutOut) override
    {
        auto& client = VelkTrialCreateAPIClient::Instance();
        // The picture is posted under the sponsor's id; with an empty one nothing is sent and the
        // screen stays open.
        if (const QString id = wizard().currentTrial->sponsor.id; !id.isEmpty())
            leaveAfter(accepted(client.PostSponsorPicture(accessToken(), id, asJpeg(cutOut))));
    }
};

class VelkUITrialCreateEventPhotoCadrage : public WizardFraming {
public:
    VelkUITrialCreateEventPhotoCadrage() : WizardFraming({translate("FramingEvent"), 2048, 16.0 / 9}) {}

private:
    void deliver(const QImage& cutOut) override
    {
        auto& client = VelkTrialCreateAPIClient::Instance();
        if (const QString id = wizard().currentTrial->id; !id.isEmpty())
            leaveAfter(accepted(client.PostEventPicture(accessToken(), id, asJpeg(cutOut))));
    }
};

class VelkUIPhotoFondCadrage : public FramingScreen {
public:
    VelkUIPhotoFondCadrage() : FramingScreen({translate("FramingBackground"), 2732, 9.0 / 16}) {}

    void quitterPhotoCadrage() override
    {
        // deliver() tests the same flag, so a background for an offered trophy neither marks the
        // wizard's trophy as changed nor leads to its creation scene.
        if (VelkUser::Instance().OfferingTrophy)
            unloadScene();
        else
            scenes().load(VelkParameters::TRIAL_CREATE_MEDAL_CREATION);
    }

private:
    void deliver(const QImage& cutOut) override
    {
        if (!VelkUser::Instance().OfferingTrophy)
            wizard().CreatingTrophyChanged = true;
        // No upload here: the state is set before leaving, so the next scene finds the picture in
        // place.
        wizard().currentFondSprite = wizard().currentFondTexture = cutOut;
        quitterPhotoCadrage();
    }
};

// Makes an uploaded sticker the wizard's current one. The id, the sticker and the picture are set
// together, and a trophy the wizard already holds gets the same id and sticker, so that the two
// records agree.
void useAsMedalSticker(const VelkStickerInfo& stored, const QImage& picture)
{
    const Sticker sticker{.id = stored.id,
                          .name = stored.name,
                          .image_id = stored.image_id,
                          .albedo_map_id = stored.albedo_map_id,
                          .color = stored.color,
                          .smoothness = stored.smoothness,
                          .user_id = stored.user_id};
    VelkTrialCreateManager& holder = wizard();
    holder.CreatingTrophyChanged = true;
    holder.currentStickerSprite = picture;
    holder.templateStickerId = sticker.id;
    holder.sticker = sticker;
    if (holder.trophy) {
        holder.trophy->sticker_id = sticker.id;
        holder.trophy->sticker = sticker;
    }
}

class VelkUIphotoPastilleCadrage : public FramingScreen {
public:
    VelkUIphotoPastilleCadrage() : FramingScreen({translate("FramingSticker"), 2048, 1, true, true}) {}

    void quitterPhotoCadrage() override { scenes().load(VelkParameters::TRIAL_CREATE_MEDAL_CREATION); }

private:
    void deliver(const QImage& cutOut) override
    {
        // The same disc is uploaded and kept for the wizard, as PNG, which can hold transparency
        // where JPEG cannot.
        const QImage disc = VelkUIHelp::ArondiImagePng(cutOut);
        // The extra test asks for a sticker id in the reply, as useAsMedalSticker() links the
        // medal by that id.
        const auto upload =
            accepted(VelkTrialCreateAPIClient::Instance().PostStickerPicture(accessToken(), asPng(disc)),
                     [](const VelkStickersResponse& reply) { return !reply.data.id.isEmpty(); });
        upload.then(VelkUser::Instance().session(),
                    [disc](const VelkStickersResponse& reply) { useAsMedalSticker(reply.data, disc); });
        leaveAfter(upload);
    }
};

// One page serves all these scenes; what differs reaches it through the properties of
// FramingScreen.
constexpr auto page = "medals/framing/FramingPage.qml";
const SceneRegistration<VelkUIPhotoCadrage> profile(VelkParameters::PHOTO_CADRAGE, page);
const SceneRegistration<VelkUITrialCreateSponsorPhotoCadrage> sponsor(VelkParameters::SPONSOR_PICTURE_CHOOSE,
                                                                      page);
const SceneRegistration<VelkUITrialCreateEventPhotoCadrage> event(VelkParameters::TRIAL_PICTURE_CHOOSE, page);
const SceneRegistration<VelkUIPhotoFondCadrage> background(VelkParameters::TRIAL_PICTURE_BACKGROUND_CHOOSE,
                                                           page);
const SceneRegistration<VelkUIphotoPastilleCadrage> ownSticker(VelkParameters::STICKER_CHOOSE, page);

} // namespace
} // namespace velk
