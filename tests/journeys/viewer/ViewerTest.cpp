/*
 * Drives the trophy viewer as a user would: opening a trophy, turning and zooming it, swiping to
 * its neighbours, correcting a result and leaving while something is still loading. The tests act
 * through taps, drags and pinches, then read the outcome from the texts, the scene's Exhibit and
 * camera, and the requests the server received. Trial data is changed in place on the events,
 * before the viewer opens them. Where a download must be caught halfway, the server holds the
 * request until clearFaults().
 */
#include "journeys/support/ViewerJourney.h"

#include "drive/Reach.h"
#include "platform/device/Preferences.h"
#include "platform/service/Service.h"
#include "platform/world/World.h"

namespace velk::test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using Viewer = ViewerJourney;

// These names serve both as keys for event() and as the text expected from the caption.
const QString bordeaux = "Semi-marathon de Bordeaux";
const QString vercors = "Trail du Vercors";
const QString biarritz = "Open de Biarritz";
const QString annecy = "Traversée du lac d'Annecy";

TEST_F(Viewer, ShowsTheFittedEngravedTrophyTurningBeforeItsBackground)
{
    signIn();
    const int number = event(bordeaux)->number;
    // A single arg() fills both %1 markers: number 7 gives "IT,7,7".
    tap(QString("IT,%1,%1").arg(number));
    awaitTrophy(bordeaux);
    picture("viewer");
    expectText("TextUser", "Camille Laurent");
    expectText("TextPlace", "1er / 01:24:37");
    expectShown("Officiel");
    expectHidden("PanelModifyResult");
    world::Node& trophy = *viewer().exhibit.Obj;
    EXPECT_THAT(engravedOn(trophy), IsSupersetOf({QString("Camille Laurent"), QString("1er"), bordeaux}));

    // The trophy turns by itself, so it is put back to rest before the screenshot is measured.
    viewer().exhibit.resetToRest();
    const QImage screen = screenshot();
    // Gold must fill over a tenth of the middle and be absent from the strip at the left edge,
    // which shows that the trophy is both large enough and within the screen.
    EXPECT_GT(goldShare(screen.copy(QRect(at(0.1, 0.37), at(0.9, 0.82)))), 0.1);
    EXPECT_EQ(goldShare(screen.copy(QRect(at(0, 0.37), at(0.07, 0.82)))), 0);
    const QColor background = screen.pixelColor(at(0.03, 0.55));
    // The background has to be clearly bluish, which tells it from an empty or grey one.
    EXPECT_GT(background.blue(), background.red() + 15);

    const QVector3D facing = trophy.forward();
    // For unit vectors a dot product under 0.95 means a turn of more than about 18 degrees.
    waitUntil("a turn", [&] { return QVector3D::dotProduct(trophy.forward(), facing) < 0.95f; });

    tap("Icone Documents");
    expectText("Title", "Diplôme officiel");
    expectText("Results", "1er / 01:24:37");
    expectText("Localization", "Bordeaux");
    expectShown("OfficialLogo");
    picture("diploma");
    tap("Back");
    tap("PanelRetour");
    expectScenes({"TrophyList"});
}

TEST_F(Viewer, FollowsTheFingersAndTeachesThemOnce)
{
    signIn();
    view(biarritz);
    Exhibit& exhibit = viewer().exhibit;
    expectShown("TutoAnim");
    picture("tutorial");

    // The idle turn would add to the drag, so the measurement starts from rest.
    exhibit.resetToRest();
    drag(at(0.4, 0.6), at(0.65, 0.6));
    EXPECT_GT(-exhibit.Obj->forward().x(), 0.3f) << "the near side follows the finger";
    // A drag on the trophy must not count as a swipe to another event.
    EXPECT_EQ(viewer().caption().event(), biarritz);
    expectHidden("TutoAnim");
    expectShown("TutoAnim2");

    pinch(1.6);
    EXPECT_EQ(viewer().modeUI, ViewMode::Examine);
    EXPECT_GT(exhibit.zoom(), 1.3f);
    expectHidden("TutoAnim2");
    // The roll is measured from rest, at a set zoom. The pinch that follows has a scale of 1, so
    // it twists without zooming.
    exhibit.resetToRest();
    exhibit.scaleBy(1.4f);
    pinch(1, 20);
    EXPECT_GT(exhibit.Obj->up().x(), 0.4f) << "a clockwise twist rolls it clockwise";
    waitUntil("the camera", [] { return viewer().cam().position().y() < 0.01f; });
    picture("examine");

    // Pinching far enough in leaves Examine again. The steps below enter it by the two other ways,
    // a tap on the trophy and the icon.
    pinch(0.3);
    EXPECT_EQ(viewer().modeUI, ViewMode::Normal);
    const QQuickItem* controls = item("canvasTrophy");
    tapAt(at(0.5, 0.6));
    EXPECT_EQ(viewer().modeUI, ViewMode::Examine);
    // The controls fade out, so their opacity is read only once they are disabled.
    waitUntil("the controls to go", [controls] { return !controls->isEnabled(); });
    EXPECT_EQ(controls->opacity(), 0);
    tap("canvasRetourExaminer");
    tap("Icone Examiner");
    EXPECT_EQ(viewer().modeUI, ViewMode::Examine);
}

TEST_F(Viewer, TheTipLeavesTheTrophyClearOnPhonesOfEverySize)
{
    const QSize phones[] = {{375, 667}, {375, 812}, {414, 736}, {414, 896}};
    for (const QSize phone : phones) {
        SCOPED_TRACE(qPrintable(QString("%1x%2").arg(phone.width()).arg(phone.height())));
        // The size is set before signIn() starts the app, and quit() ends each round so that the
        // next size can take effect.
        options.size = phone;
        signIn();
        // The tallest trophy, and a medal on its ribbon.
        for (const QString& shown : {biarritz, bordeaux}) {
            view(shown);
            const QQuickItem* tip = item("TutoAnim");
            const QRect area = tip->mapRectToScene(tip->boundingRect()).toRect();
            int covered = 0;
            // Every second pixel in both directions is enough to find an overlap, for a quarter of
            // the rays.
            for (int y = area.top(); y <= area.bottom(); y += 2) {
                for (int x = area.left(); x <= area.right(); x += 2) {
                    // Viewport coordinates run from 0 to 1 with y going up, while the item's rows
                    // go down. On a 375x667 screen, x 150 and y 0 give (0.4, 1).
                    const QPointF seen(double(x) / window().width(), 1 - double(y) / window().height());
                    // Each ray that meets something on the Front layer adds one, so 0 means that
                    // the tip covers no part of the trophy.
                    covered += service<world::World>()
                                   .cast(viewer().cam().rayThrough(seen), world::maskOf(world::Layer::Front))
                                   .has_value();
                }
            }
            EXPECT_EQ(covered, 0) << qPrintable(shown);
            picture(QString("tip-%1x%2-%3")
                        .arg(phone.width())
                        .arg(phone.height())
                        .arg(shown == biarritz ? "cup" : "medal"));
        }
        quit();
    }
}

TEST_F(Viewer, SwipesThroughTheFilterAndKeepsOneTrophyAlive)
{
    signIn();
    view(bordeaux);
    // The item is looked up at each call, so the colour is that of the caption now on screen.
    const auto eventColour = [this] { return item("TextEvent")->property("color").value<QColor>().name(); };
    const QString onStage = eventColour();
    swipeToNext();
    awaitTrophy(vercors);
    picture("sticker");
    EXPECT_EQ(user().eventNumtoDisplay, event(vercors)->number);
    EXPECT_TRUE(viewer().exhibit.Obj->child(u"standard")->isShown());
    // Swiping away releases the model of the trophy left behind. Its background object stays, but
    // hidden.
    EXPECT_FALSE(event(bordeaux)->firstTrophy()->Obj);
    EXPECT_FALSE(event(bordeaux)->firstTrophy()->ObjBackGround->isShown());
    swipeToPrevious();
    awaitTrophy(bordeaux);

    // Narrowing the filter changes the neighbour: the same swipe that led to the Trail du Vercors
    // now leads to the Marathon de Normandie.
    user().selectedCatId = event(bordeaux)->categoryIds().first();
    swipeToNext();
    awaitTrophy("Marathon de Normandie");
    picture("finisher");
    swipeToNext();
    awaitTrophy("Nuit des Étoiles");
    picture("photo-background");

    view("Slalom des Écrins");
    EXPECT_TRUE(viewer().blackIcons);
    // Black icons do not change the colour of the event's name.
    EXPECT_EQ(eventColour(), onStage);
    picture("light-background");
    view("Six Heures de Fontainebleau");
    viewer().exhibit.turn({0, 180, 0}, viewer().cam());
    picture("portrait");

    // With this origin set, the swipe must leave the same event on show, and the preference has
    // been emptied by then.
    service<Preferences>().setText("TrophySceneOrigin", "Remise");
    view(bordeaux);
    swipeToNext();
    EXPECT_EQ(viewer().caption().event(), bordeaux);
    EXPECT_EQ(service<Preferences>().text("TrophySceneOrigin"), "");
}

TEST_F(Viewer, CorrectsTheResultOnShowEvenAfterASort)
{
    signIn();
    event(biarritz)->isResultEditable = true;
    // An editable event without a rank or a result must open as well, and explains itself.
    event(biarritz)->resultNumber = 0;
    event(biarritz)->resultTxt.clear();
    view(biarritz);
    expectShown("Explanation");
    swipeToNext();
    awaitTrophy(annecy);
    expectShown("Explanation");
    // Reversing the list moves the event on show to another position. The correction must still
    // reach it, so it cannot depend on an index taken earlier.
    std::ranges::reverse(user().EventList);

    tap("PanelModifyResult");
    expectText("OfficialRank/OfficialRankTitle/Text", "2ème");
    type("NewRankInput", "7");
    type("NewResultInput", "00:40:00");
    picture("correction");
    server.fault("PATCH", "ranktext", "refuse");
    tap("Confirm");
    idle();
    expectShown("ModifyResultPopup");
    // The refused correction leaves the stored rank as it was, and the popup stays open for
    // another try.
    EXPECT_EQ(event(annecy)->resultNumber, 2);

    tap("Confirm");
    expectHidden("ModifyResultPopup");
    // The refused request was the first, so the one checked here is the second.
    EXPECT_EQ(expectRequest("PATCH", event(annecy)->userResultId + "/ranktext", 2).json()["rank"].toInt(), 7);
    expectText("TextPlace", "7ème / 00:40:00");
    // The engraving follows the correction without the trophy being opened again.
    EXPECT_THAT(engravedOn(*viewer().exhibit.Obj), Contains("7ème"));
    picture("corrected");
}

// A swipe across the same share of the screen turns it as far on the smallest phones, which lay the viewer
// out at their own size.
TEST_F(Viewer, CyclesTheFacesOfAFourFaceTrophy)
{
    for (const QSize size : {options.size, QSize(320, 568)}) {
        SCOPED_TRACE(size.width());
        options.size = size;
        signIn();
        view("Challenge des Quatre Saisons");
        const Exhibit& exhibit = viewer().exhibit;
        // An ASSERT, because the loop below indexes ObjFace up to 3.
        ASSERT_EQ(exhibit.nbFaces, 4);
        // The faces are separate objects, shown in place of Obj.
        EXPECT_FALSE(exhibit.Obj->isShown());
        tap("Icone Examiner");
        viewer().exhibit.resetToRest();

        // The drag is 240 pixels on a window 414 wide and 186 on one 320 wide, the same share of
        // the screen.
        const int halfTurn = qRound(240.0 / 414 * window().width());
        // The closing 0 checks that a fourth drag leads from the last face back to the first.
        for (const int face : {0, 1, 2, 3, 0}) {
            // A z above 0.5 means that the face is within 60 degrees of looking straight at the
            // viewer.
            EXPECT_TRUE(exhibit.ObjFace[face]->isShown() && exhibit.ObjFace[face]->forward().z() > 0.5f)
                << face;
            picture(QString("face%1-%2").arg(face).arg(size.width()));
            sleep(0.35); // Two touches that end closer together are a double tap.
            drag(at(0.9, 0.5), at(0.9, 0.5) - QPoint(halfTurn, 0));
        }
    }
}

TEST_F(Viewer, ShowsAnErrorForAMissingModelAndRecovers)
{
    signIn();
    const VelkcupPtr trophy = event(bordeaux)->firstTrophy();
    // The exchange keeps the working address, which is put back further down to test the recovery.
    const QString url = std::exchange(trophy->trophy_url, trophy->trophy_path + "absent-Ios.glb");
    view(bordeaux);
    expectShown("loadingErrorTxt");
    picture("load-error");
    tapAt(at(0.5, 0.8));
    EXPECT_EQ(viewer().modeUI, ViewMode::Normal);
    // Nothing acts on the trophy that is not there; the diploma is the result's.
    const QStringList onTrophy{"Icone Examiner", "Icone Hologramme", "Icone Partager"};
    for (const QString& name : onTrophy) {
        EXPECT_FALSE(item(name)->isEnabled()) << name.toStdString();
        // The touch goes to the icon's place on the window although the icon is disabled, and
        // nothing may come of it.
        tapAt(drive::windowRect(item(name)).center().toPoint());
    }
    expectScenes({"Trophy"});
    EXPECT_EQ(viewer().modeUI, ViewMode::Normal);
    EXPECT_TRUE(item("Icone Documents")->isEnabled());

    trophy->trophy_url = url;
    // Swiping away and back makes the viewer load the trophy again, now from the restored address.
    swipeToNext();
    awaitTrophy(vercors);
    swipeToPrevious();
    awaitTrophy(bordeaux);
    expectHidden("loadingErrorTxt");
    EXPECT_TRUE(viewer().exhibit.Obj->isShown());
    for (const QString& name : onTrophy)
        EXPECT_TRUE(item(name)->isEnabled()) << name.toStdString();

    event(annecy)->TrophyList.clear();
    // An event that has no trophy at all ends in the same error text.
    event(annecy)->eventWithTrophy = VelkEvent::WithoutTrophy;
    view(annecy);
    expectShown("loadingErrorTxt");
}

TEST_F(Viewer, LeavingMidDownloadFreesTheWayForTheNextTrophy)
{
    signIn();
    server.hold("GET", "Backgrounds/midnight");
    user().eventNumtoDisplay = event(bordeaux)->number;
    open("Trophy");
    // Waiting for the request makes sure that the scene is left during the download and not before
    // it.
    expectRequest("GET", "Backgrounds/midnight");
    expectShown("loadingCircle");
    picture("loading");
    // Nothing acts on a trophy that is still on its way.
    for (const char* name : {"Icone Examiner", "Icone Hologramme", "Icone Partager"})
        EXPECT_FALSE(item(name)->isEnabled()) << name;
    tap("PanelRetour");
    expectScenes({"TrophyList"});
    // Lifting the hold lets the background through, and the same trophy must then load in full.
    server.clearFaults();
    view(bordeaux);
    EXPECT_TRUE(viewer().exhibit.Obj);
}

TEST_F(Viewer, LowMemoryWhileTheFacesLoadStillShowsTheTrophy)
{
    const QString seasons = "Challenge des Quatre Saisons";
    signIn();
    server.hold("GET", "_face0");
    user().eventNumtoDisplay = event(seasons)->number;
    open("Trophy");
    expectRequest("GET", "_face0");
    // The model is already there while its first face is still held, which is the moment the
    // memory warning has to hit.
    ASSERT_TRUE(event(seasons)->firstTrophy()->Obj);
    user().OnLowMemory();
    server.clearFaults();
    awaitTrophy(seasons);
    EXPECT_EQ(viewer().exhibit.nbFaces, 4);
}

TEST_F(Viewer, ClosesSafelyWhileAFrameIsBeingDrawn)
{
    signIn();
    // Whether a frame is being drawn at the moment of closing depends on timing, so eight rounds
    // give it more chances to happen.
    for (int round = 0; round < 8; ++round) {
        view(biarritz);
        tap("PanelRetour");
        expectScenes({"TrophyList"});
    }
}

TEST_F(Viewer, EverySceneOpensWithoutItsContext)
{
    // Only launch() is called, so nobody is signed in and no event has been chosen.
    launch();
    for (const char* scene : {"Trophy", "TrophyPreview", "Documents", "Hologram", "FaceBookPublication"}) {
        open(scene);
        expectScenes({scene});
        tapAt(at(0.5, 0.5));
    }
    // FaceBookPublication, the last scene of the loop, is still open, and its buttons must bear a
    // tap with nothing to publish.
    tap("takeGif");
    tap("takePhoto");
}

} // namespace
} // namespace velk::test
