#include "journeys/medals/MedalJourney.h"
#include "journeys/support/Contrast.h"
#include "journeys/support/Pixels.h"
#include "platform/scene/Scenes.h"

#include "drive/PlayedDevices.h"
#include "frame/core/VelkParameters.h"
#include "medals/designer/MedalDesign.h"

namespace velk::test {
namespace {

constexpr auto designer = "TrialCreateCreationMedals";

struct Designer : MedalJourney {
    // Runs before the body of each test of this fixture, so those tests start on the designer with
    // the draft event being edited.
    Designer()
    {
        edit(demo::draftEvent);
        tap("PanelCreation");
    }
    void chooseModel(const QString& name)
    {
        tap("PanelMedaille");
        // Tiles are tapped by id, so the model's name is first looked up among the template
        // trophies.
        tap(idOf(name, &VelkUser::CatalogTemplateTrophies));
        expectScenes({designer});
    }
    // Serves both the sticker and the background: the button decides which one the picked photo
    // becomes.
    void frame(const QString& button, const QColor& colour)
    {
        tap(button);
        framePhoto(colour);
        expectScenes({designer});
    }
    // Stops once the name is confirmed. Whether the medal is made, refused or found incomplete is
    // left to the caller, which has to close the panel that follows before the next step.
    void saveAs(const QString& name)
    {
        tap("BoutonOK");
        tap("BlocEnregistrer/Confirm");
        type("medalName", name);
        picture("designer-name");
        tap("PanelNomMedaille/Confirm");
    }
    // The picture as the designer composed it, read from the item and not from the screen; null
    // while there is nothing to show.
    QImage medal() { return item("imageMedailleModel")->property("image").value<QImage>(); }
};

TEST(MedalBaking, SetsTheStickerUprightAndUnblendedAtItsPlace)
{
    // The image has 2 pixels per unit of size (100 by 200 for 50 by 100), so the 10 by 10 slot
    // covers 20 by 20 pixels, exactly the sticker's own size. The offset counts from the centre
    // with y upwards: {0, -25} puts the slot's centre at pixel (50, 150) and its top left corner
    // at (40, 140).
    bundle::Picture model{.image = QImage(100, 200, QImage::Format_ARGB32), .size = {50, 100}};
    model.image.fill(Qt::white);
    model.children.push_back({.name = "pastille", .size = {10, 10}, .offset = {0, -25}});
    QImage sticker(20, 20, QImage::Format_ARGB32);
    sticker.fill(Qt::transparent);
    sticker.setPixel(2, 1, qRgba(255, 0, 0, 255));
    sticker.setPixel(10, 15, qRgba(0, 0, 255, 128));

    QImage expected = model.image;
    // Sticker pixel (2, 1) lands at (40 + 2, 140 + 1). Both marks sit off the sticker's middle
    // row, so a flipped sticker would put them elsewhere.
    expected.setPixel(42, 141, qRgba(255, 0, 0, 255));
    // The half-transparent blue replaces the white and keeps its alpha of 128, while the sticker's
    // fully transparent pixels leave the white alone.
    expected.setPixel(50, 155, qRgba(0, 0, 255, 128));
    EXPECT_EQ(MedalDesign::bakeSticker(model, sticker), expected);
    // Without a sticker the result is a null image, not a copy of the model.
    EXPECT_TRUE(MedalDesign::bakeSticker(model, {}).isNull());
}

TEST_F(Designer, APreviewShadesALightPhotoWhereItsTextsAre)
{
    const QColor peach(255, 214, 180);
    frame("PhotoFond", peach);
    chooseModel("Soleil");
    tap("Bouton apercu");
    expectScenes({"TrophyPreview"});
    // Contrast is measured on a screenshot, so the trophy must have loaded and the screen settled
    // first.
    waitUntil("the trophy", [&] { return !shown("loadingCircle"); });
    idle();
    for (const TextContrast& text :
         textContrasts(scenes().rootsFromTop().front(), [this] { return screenshot(); }))
        EXPECT_GE(text.measured, text.needed)
            << qPrintable("\"" + text.text + "\" stands out from the photo");
    // Comes after the contrast check because it leaves the preview; it also fills lastPreview,
    // which the next lines sample.
    previewThenReturnTo(designer, "designer-preview-light");
    const QColor beside =
        lastPreview.pixelColor(QPoint(0.03 * lastPreview.width(), 0.6 * lastPreview.height()));
    // Peach has a lightness of about 217, so the pixel near the left edge must stay above about
    // 197: the shade behind the texts may not darken the whole photo.
    EXPECT_GT(beside.lightness(), peach.lightness() - 20) << "the photo shows beside the trophy";
}

TEST_F(Designer, MakesAMedalThatAppearsInTheCustomTab)
{
    picture("designer-empty");
    // The sticker is framed before a model is chosen, so the magenta found below shows that the
    // model took up a sticker that was already there.
    frame("NewPastille", Qt::magenta);
    chooseModel("Soleil");
    EXPECT_GT(pixelsLike(medal(), isMagenta), 1000);
    saveAs("Lumière");
    // There is no background yet, so this first attempt ends on the panel for incomplete input.
    tap("panelSaisieIncomplete/Close");
    frame("PhotoFond", Qt::darkGreen);
    // The gallery remembers the last request made to it, here the one for the background; a
    // sticker asks for image/png instead.
    EXPECT_EQ(dynamic_cast<const drive::PlayedGallery&>(service<Gallery>()).mimeType, "image/jpg");
    tap("Bouton apercu");
    previewThenReturnTo(designer, "designer-preview");
    EXPECT_GT(pixelsLike(lastPreview, isMagenta), 300);
    EXPECT_GT(pixelsLike(lastPreview, isGreen), 10000);

    // Forgets the requests so far, so that the count below covers this attempt alone.
    server.clearRequests();
    server.fault("POST", "/users/me/trophies", "refuse");
    saveAs("Lumière");
    expectTextContains("panelEchecDeCreation", "Velkcup a refusé");
    picture("designer-refused");
    tap("panelEchecDeCreation/Close");
    // A refused creation ends there: one POST, and no upload of the pictures after it.
    EXPECT_EQ(server.requests("POST").size(), 1);

    // Made, but without its pictures: that is told too, and not as a refusal.
    server.fault("POST", "/users/me/trophies/background/", "drop");
    // This time the creation goes through and the upload of the background is dropped, so the
    // medal exists on the server although the user is told of a failure.
    saveAs("Ombre");
    expectTextContains("panelEchecDeCreation", "Vérifiez votre réseau");
    picture("designer-lost");
    tap("panelEchecDeCreation/Close");
    expectHidden("panelTrophyCreated");

    // The draft outlived both failures: the same sticker, model and background are saved again
    // without being chosen anew.
    server.clearRequests();
    saveAs("Lumière");
    tap("panelTrophyCreated/Close");
    const QList<Standin::Request> posts = server.requests("POST");
    // The creation comes first, then the background, then the carrousel picture. ASSERT stops here
    // on another count, since the lines below index the list.
    ASSERT_EQ(posts.size(), 3);
    EXPECT_EQ(posts[0].json()["trial_id"].toString(), demo::draftEvent.id);
    EXPECT_TRUE(posts[1].path.contains("/users/me/trophies/background/"));
    EXPECT_TRUE(posts[2].path.contains("/catalog/trophies/carrousel/"));
    expectScenes({"TrialCreate"});
    // Success empties the wizard's draft. The templates are shared by later designs, so they must
    // not have kept the ids of this medal's pictures either.
    EXPECT_FALSE(wizard().trophy);
    for (const auto& model : VelkUser::Instance().CatalogTemplateTrophies)
        EXPECT_EQ(model->sticker_id + model->background_image_id, "");

    tap("ImageMenu");
    tap("MenuCatalogue");
    tap("panelPersoOff");
    expectTextContains(idOf("Lumière"), "Lumière");
    // With the one whose pictures did not go: the back end has it.
    expectTextContains("PanelTextTrophiesLoaded", "3 sur 3");
    picture("catalogue-custom");
}

using DesignerAlone = MedalJourney;

TEST_F(DesignerAlone, PreviewsAMedalDesignedOutsideAnEventWithAPlaceAndANumber)
{
    // No event is being edited on this path, so the preview has no real place or number of
    // participants to show and puts "1er / x " instead.
    signIn();
    openFromMenu("MenuCatalogue");
    tap("panelPersoOff");
    tap("plusButton");
    tap("PanelMedaille");
    tap(idOf("Soleil", &VelkUser::CatalogTemplateTrophies));
    tap("Bouton apercu");
    expectText("TextPlace", "1er / x ");
    previewThenReturnTo(designer, "designer-preview-alone");
}

TEST_F(Designer, KeepsItsStickerAcrossModelsAndDropsItOnLeaving)
{
    tap("PanelMedaille");
    expectTiles(4);
    picture("designer-models");
    tap("Back");
    expectScenes({designer});
    // A model is set before the sticker and another one after it, so the sticker has to survive
    // the change of model.
    chooseModel("Laurier");

    tap("CataloguePastilles");
    expectShown("noMedal");
    picture("stickers-none");
    // A page that could not be read says why, not that there is nothing; a lost one is read from the overlay.
    expectFailures({.method = "GET",
                    .path = "/api/v1/stickers",
                    .act = [&] { tap("panelStandardOff"); },
                    .lost = [&] { wait("NoConnexion"); },
                    .popup = "NotRead",
                    .checks = [&] { expectHidden("noMedal"); },
                    .picture = "stickers-not-read-",
                    .close =
                        [&] {
                            tap("NotRead/Close");
                            expectHidden("noMedal");
                            // Goes back to the other tab, so that the next tap on panelStandardOff
                            // asks for the list again.
                            tap("panelPersoOff");
                        }});
    expectTiles(8);
    picture("stickers-standard");
    tap("PanelLoupeRecherche");
    type("searchZone", "a pied");
    expectTiles(1);
    // The search has cut the list from eight tiles to one, and the first catalogue entry is taken
    // to be that tile; the tap on its id below fails otherwise.
    const QString stickerId = VelkUser::Instance().CatalogStickers.at(0).id;
    tap("PA," + stickerId);
    expectScenes({designer});
    chooseModel("Hexagone");
    EXPECT_EQ(wizard().trophy->sticker.id, stickerId);
    picture("designer");

    tap("Back");
    picture("designer-leaving");
    tap("BlocEnregistrer/Leave");
    tap("PanelCreation");
    // Leaving without saving dropped the draft, so the designer opens again with a null image.
    EXPECT_TRUE(medal().isNull());
}

TEST_F(Designer, PutsBackAnOwnStickerWhoseDeletionIsRefused)
{
    frame("NewPastille", Qt::magenta);
    const auto& gallery = dynamic_cast<const drive::PlayedGallery&>(service<Gallery>());
    EXPECT_EQ(gallery.title, "Sélectionnez une image PNG");
    EXPECT_EQ(gallery.mimeType, "image/png");
    // Noted while the sticker is still in the wizard's draft, to find the same tile before and
    // after the refusal.
    const QString tile = "PA," + wizard().templateStickerId;
    tap("CataloguePastilles");
    expectTiles(1);
    server.fault("DELETE", "/stickers/", "refuse");
    tap("dustbin");
    picture("stickers-delete");
    tap(tile + "/CroixSuppression");
    tap("PanelEchecSuppression/Close");
    expectTiles(1);

    tap("dustbin");
    tap(tile + "/CroixSuppression");
    // The second DELETE is awaited: the refused one is the first, as the requests were not cleared
    // in between.
    expectRequest("DELETE", "/stickers/", 2);
    idle();
    expectTiles(0);
}

TEST_F(Designer, StickerManagementHasOneModeAtATime)
{
    // A list that could not be read says why, not that there is nothing; a lost one is read from the overlay.
    for (const auto& [mode, cause] : faultCauses) {
        SCOPED_TRACE(mode);
        const bool lost = cause == QString("lost");
        // A lost read has to keep failing until the app gives up, while one failure is enough for
        // the other causes.
        server.fault("GET", "/api/v1/stickers", mode, lost ? Standin::always : 1);
        // The first pass opens the scene, which reads the list by itself; later passes leave the
        // tab and come back to make it read again.
        if (mode == faultCauses[0].first) {
            add("TrialCreatePastillesGestion");
        } else {
            tap("panelPersoOff");
            tap("panelStandardOff");
        }
        if (lost) {
            wait("NoConnexion");
            // The fault would hit the retry as well, so it is lifted first. The break then leaves
            // the loop with the list read, which is why the lost cause belongs last in
            // faultCauses.
            server.clearFaults();
            tap("ButtonRetry");
            break;
        }
        expectCause("NotRead", cause);
        expectHidden("noMedal");
        picture(QString("sticker-management-not-read-") + mode);
        tap("NotRead/Close");
        expectHidden("noMedal");
    }
    expectTiles(8);
    tap("CanvasClasser");
    tap("NeverAgain");
    picture("stickers-tutorial");
    tap("CanvasClasserTuto/Close");
    EXPECT_FALSE(VelkParameters::ShowTutorial("OrderTuto"));
    tap("CanvasPoubelle");
    // The tap on the dustbin had no effect because ordering was still on; once the cross has ended
    // that mode, the same tap shows the deletion crosses.
    expectHidden("CroixSuppression");
    tap("CanvasClasserCroix");
    tap("CanvasPoubelle");
    expectShown("CroixSuppression");
    picture("stickers-management");

    tap("CateClasser");
    expectScenes({designer});
    EXPECT_FALSE(wizard().currentStickerSprite.isNull());
}

} // namespace
} // namespace velk::test
