/*
 * Aims four cameras at the viewer's trophy from four sides. `start` keeps the device awake, offers
 * the tutorial until it is marked as seen, places the cameras and lends the trophy out at
 * `centre`, the point above which their target is raised.
 */
#include "collection/hologram/VelkUIHologram.h"

#include "frame/core/SceneNames.h"
#include "platform/device/Preferences.h"
#include "platform/device/ScreenSleep.h"
#include "platform/service/Service.h"
#include "platform/view3d/WorldView.h"
#include "trophy/viewer/VelkUITrophy.h"

namespace velk {
namespace {

const SceneRegistration<VelkUIHologram> scene(SceneNames::HOLOGRAM, "collection/hologram/Hologram.qml");

constexpr auto tutorialSeen = "HoloTuto";
constexpr QVector3D centre{0, 0, 0.33f};

} // namespace

void VelkUIHologram::start()
{
    service<ScreenSleep>().keepAwake();
    showPanelInfo();
    placeCameras();
    if (VelkUITrophy* viewer = VelkUITrophy::find())
        viewer->lendToHologram(centre);
}

void VelkUIHologram::showPanelInfo()
{
    if (service<Preferences>().integer(tutorialSeen) != 1)
        CanvasPanelInfo.show();
}

void VelkUIHologram::hidePanelInfo()
{
    // The tutorial comes back next time unless `CanvasRondOrange` is shown as the panel closes.
    service<Preferences>().setInteger(tutorialSeen, CanvasRondOrange.shown() ? 1 : 0);
    CanvasPanelInfo.hide();
    hideNoirOpacite();
}

void VelkUIHologram::placeCameras()
{
    const float distance = sliderDist.get("value").toFloat();
    const QVector3D target = centre + world::upAxis * sliderHeight.get("value").toFloat();
    // With a distance of 2, each camera stands 2 from the target, in two opposite pairs. The
    // position is set first, as the direction to look in depends on it.
    const auto place = [&](const ui::Object& view, QVector3D side) {
        world::Camera& camera = qobject_cast<view3d::WorldView*>(view.item())->camera();
        camera.setPosition(target + side * distance);
        camera.lookAt(target);
    };
    place(bottomCam, -world::forwardAxis);
    place(topCam, world::forwardAxis);
    place(rightCam, world::rightAxis);
    place(leftCam, -world::rightAxis);
}

} // namespace velk
