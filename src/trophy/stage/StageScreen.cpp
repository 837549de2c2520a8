/*
 * Runs the stage shared by the trophy screens. placeTrophy() and showBackground() return a promise
 * at once, while a routine loads and waits for either the asset or its error flag. After a
 * placement that succeeded, revealTrophy() sizes and shows the exhibit. The ticker calls advance()
 * while isMoving() holds, and trophyAtHand follows the spinner and the error text.
 */
#include "trophy/stage/StageScreen.h"

#include "platform/device/Log.h"
#include "platform/service/Service.h"
#include "platform/view3d/WorldView.h"
#include "trophy/stage/ScreenFit.h"

namespace velk {
namespace {

/// None unless all of them are there.
std::vector<world::Node*> facesOf(const Velkcup& trophy)
{
    std::vector<world::Node*> faces;
    if (trophy.Obj3DFacesloaded && !trophy.Obj3DFacesLoadedError)
        std::ranges::transform(trophy.ObjFace, std::back_inserter(faces), &std::unique_ptr<world::Node>::get);
    return faces;
}

bool hasBackground(const Velkcup& trophy)
{
    return trophy.ObjBackGround || !trophy.BackGroundTexture.isNull();
}

} // namespace

world::Camera& StageScreen::cam() const
{
    return qobject_cast<view3d::WorldView*>(m_view.item())->camera();
}

void StageScreen::start()
{
    m_ticker.runWhile([this] { return isMoving(); });
}

void StageScreen::stop()
{
    m_ticker.stop();
    clearStage();
    backdrop.clear();
    // The world is a shared service, so its lighting is put back for whoever uses it next.
    service<world::World>().setLighting(world::Lighting::Studio);
}

bool StageScreen::isMoving() const
{
    return cam().position().distanceToPoint(CamWantedPosition) > 0.0005f;
}

void StageScreen::glideCamera(float share)
{
    // Each call covers a share of what is left: 0.25 leaves three quarters of the distance. The
    // cap at 1 keeps a long frame from overshooting.
    cam().setPosition(cam().position() + (CamWantedPosition - cam().position()) * std::min(share, 1.0f));
}

void StageScreen::turnBySelf(float frameTime)
{
    exhibit.turn(cam().up() * degreesPerSecond * frameTime, cam());
}

void StageScreen::clearStage()
{
    // Hidden before the exhibit is emptied, since the nodes live on elsewhere and their pointers
    // are lost here.
    for (world::Node* node : exhibit.nodes())
        node->setShown(false);
    exhibit = {};
}

Promise<bool> StageScreen::placeTrophy(const VelkcupPtr& trophy)
{
    const Promise<bool> placed;
    clearStage();
    setTrophyMissing(false);
    setLoading(true);
    loadTrophy(trophy, placed);
    return placed;
}

// The trophy is taken by value, so that the routine holds its own pointer across the waits.
Routine StageScreen::loadTrophy(VelkcupPtr trophy, Promise<bool> placed)
{
    if (trophy) {
        trophy->Load3DObject2FacesFromWWW({this});
        if (trophy->nbFaces > 2 && !trophy->Obj3DFacesloaded) {
            trophy->Load3DObjectFacesFromWWW({this});
            const auto facesEnded = [&] { return trophy->Obj3DFacesloaded || trophy->Obj3DFacesLoadedError; };
            // Waits for success or failure. If the faces fail, facesOf() gives none and the object
            // stands alone.
            co_await until(facesEnded);
            // The object has waited hidden, so a lack of memory may have taken it.
            if (!trophy->Obj3DLoadedError)
                trophy->Load3DObject2FacesFromWWW({this});
        }
        const auto finished = [&] { return trophy->Obj || trophy->Obj3DLoadedError; };
        co_await until(finished);
    }
    const bool loaded = trophy && trophy->Obj;
    if (loaded)
        exhibit.place(*trophy->Obj, facesOf(*trophy), cam(), trophy->VRot);
    // A null trophy also ends here, as missing. The error text is set before the promise resolves,
    // so whoever waits finds it up to date.
    setTrophyMissing(!loaded);
    placed.resolve(loaded);
}

void StageScreen::setLoading(bool loading)
{
    setShown(loadingCircle, loading);
}

void StageScreen::setTrophyMissing(bool missing)
{
    setShown(loadingErrorTxt, missing);
}

void StageScreen::setShown(const ui::Object& object, bool shown)
{
    // Compared before and after, because one label alone may not decide: hiding the spinner while
    // the error shows leaves the trophy out of reach and sends no signal.
    const bool before = trophyAtHand();
    object.setShown(shown);
    if (trophyAtHand() != before)
        Q_EMIT trophyAtHandChanged();
}

void StageScreen::revealTrophy(Velkcup& trophy)
{
    if (!exhibit.Obj)
        return;
    // The first call fits with the camera as it then stands, and later calls reuse that scale.
    // Fitting shows the object, so reveal() must follow to hide it again when faces take its
    // place.
    if (!std::exchange(trophy.ScreenScaleCalculated, true))
        trophy.ScreenScale = fitToScreen(*exhibit.Obj, service<world::World>(), cam());
    exhibit.reveal(trophy.ScreenScale);
}

Promise<bool> StageScreen::showBackground(const VelkcupPtr& trophy)
{
    const Promise<bool> shown;
    loadBackground(trophy, shown);
    return shown;
}

Routine StageScreen::loadBackground(VelkcupPtr trophy, Promise<bool> shown)
{
    backdrop.clear();
    if (!trophy) {
        shown.resolve(false);
        co_return;
    }
    trophy->Load3DBackGroundsFromWWW({this});
    const auto finished = [&] { return hasBackground(*trophy) || trophy->BackGroundObj3DLoadedError; };
    co_await until(finished);

    // A 3-D background wins over a picture when the trophy has both.
    if (trophy->ObjBackGround)
        backdrop.show(*trophy->ObjBackGround);
    else if (hasBackground(*trophy))
        backdrop.show(trophy->BackGroundTexture, cam().aspect());
    else
        log::error(sceneName() + " SetBackGround / no background for " + trophy->Name);
    shown.resolve(hasBackground(*trophy));
}

} // namespace velk
