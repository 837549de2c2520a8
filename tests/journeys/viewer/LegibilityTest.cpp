#include "backend/results/VelkUserResultsAPIClient.h"
#include "frame/state/VelkConnectionManager.h"
#include "journeys/support/Contrast.h"
#include "journeys/support/ViewerJourney.h"
#include "trophy/state/VelkcupManager.h"
#include "wizard/state/VelkTrialCreateManager.h"

namespace velk::test {
namespace {

/// Light photos, where white text fares worst.
const std::pair<const char*, QColor> photos[] = {{"white", QColor(250, 249, 245)},
                                                 {"peach", QColor(255, 213, 178)}};

QImage photo(QColor colour)
{
    QImage photo(90, 160, QImage::Format_RGB32);
    photo.fill(colour);
    return photo;
}

class Legibility : public ViewerJourney {
protected:
    /// Every text shown reaches its contrast against what lies right behind it.
    void expectLegible(const QString& where)
    {
        picture("legible-" + where);
        for (const TextContrast& text :
             textContrasts(scenes().rootsFromTop().front(), [this] { return screenshot(); }))
            EXPECT_GE(text.measured, text.needed) << qPrintable(where + ": \"" + text.text + "\"");
    }
};

TEST_F(Legibility, TextsOverALightPhotoInThePreview)
{
    signIn();
    const auto results = VelkUserResultsAPIClient::Instance().GetUserResults(accessToken());
    waitUntil("the results", [&] { return results.succeeded(); });
    Trophy medal = std::ranges::find(results.value().data, event("Trail du Vercors")->userResultId,
                                     &VelkUserResultsData::id)
                       ->trophy;
    medal.background_image_id = event("Nuit des Étoiles")->firstTrophy()->BackGroundImageId;
    user().OfferingTrophy = true;
    for (const auto& [name, colour] : photos) {
        VelkTrialCreateManager::Instance().currentFondTexture = photo(colour);
        VelkcupManager::Instance().SetTrophyToDisplay(medal, true);
        open("TrophyPreview");
        wait("TrophyPreview");
        expectHidden("loadingCircle");
        idle();
        expectLegible(QString("preview-") + name);
        open("TrophyList");
        wait("TrophyList");
    }
}

TEST_F(Legibility, TextsOverALightPhotoInTheViewerAndOnItsShareCard)
{
    signIn();
    // A sponsor in the card's corner brings the app's logo to its top, over the photo.
    const VelkEventPtr shown = event("Semi-marathon de Bordeaux");
    shown->sponsorPosition = 3;
    shown->firstTrophy()->BackGroundImageId = event("Nuit des Étoiles")->firstTrophy()->BackGroundImageId;
    for (const auto& [name, colour] : photos) {
        shown->firstTrophy()->BackGroundTexture = photo(colour);
        view(shown->eventName);
        expectLegible(QString("viewer-") + name);
        tap("Icone Partager");
        expectShown("ImageLogoVelkcupHaut");
        waitUntil("the camera", [] { return viewer().cam().position().y() < -0.05f; });
        expectLegible(QString("share-") + name);
        tap("quitter");
        open("TrophyList");
        wait("TrophyList");
    }
}

TEST_F(Legibility, TextsOverALightPhotoWhereTheTrophyFailedAndOnTheDiploma)
{
    signIn();
    const VelkcupPtr trophy = event("Semi-marathon de Bordeaux")->firstTrophy();
    trophy->trophy_url = trophy->trophy_path + "absent-Ios.glb";
    trophy->BackGroundImageId = event("Nuit des Étoiles")->firstTrophy()->BackGroundImageId;
    trophy->BackGroundTexture = photo(photos[0].second);
    view("Semi-marathon de Bordeaux");
    expectShown("loadingErrorTxt");
    expectLegible("viewer-error");
    tap("Icone Documents");
    expectShown("OfficialLogo");
    expectLegible("diploma");
}

TEST_F(Legibility, TextsOverALightBackdropInTheViewer)
{
    signIn();
    view("Slalom des Écrins");
    expectLegible("viewer-daylight");
}

} // namespace
} // namespace velk::test
