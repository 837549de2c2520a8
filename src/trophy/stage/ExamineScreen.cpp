/*
 * Lets the user handle a staged trophy: touches go to `m_gestures`, and advance() glides the
 * camera and turns the trophy when it is left alone. Turning and examining wait until
 * finishBuild() sets `createFinished`, so a subclass must call it at the end of its build.
 * Changing mode only sets the wanted camera position, which advance() then approaches.
 */
#include "trophy/stage/ExamineScreen.h"

#include "frame/core/SceneNames.h"
#include "platform/device/Haptics.h"
#include "platform/service/Service.h"
#include "trophy/stage/TouchSurface.h"

namespace velk {

void ExamineScreen::start()
{
    StageScreen::start();
    service<Haptics>().prepareSelection();
    // The clock must run before touches are taken, as each gesture is stamped with now().
    m_clock.start();
    listenTo(m_touches);
}

void ExamineScreen::stop()
{
    service<Haptics>().releaseSelection();
    StageScreen::stop();
}

void ExamineScreen::listenTo(const ui::Object& touchSurface)
{
    // The item must be a TouchSurface: for another the cast gives null and nothing is connected. A
    // second surface is added to the first, it does not replace it.
    const auto* surface = qobject_cast<TouchSurface*>(touchSurface.item());
    connect(surface, &TouchSurface::began, this, [this](QVector2D at) { m_gestures.begin(at, now()); });
    connect(surface, &TouchSurface::moved, this, [this](QVector2D by) { m_gestures.move(by, cam(), now()); });
    connect(surface, &TouchSurface::ended, this, [this](QVector2D at) { m_gestures.end(at, now()); });
    connect(surface, &TouchSurface::twoFingersMoved, this,
            [this](QVector2D before, QVector2D after) { m_gestures.moveTwo(before, after, now()); });
    connect(surface, &TouchSurface::wheelPinched, this, [this](float by) { m_gestures.pinch(by, now()); });
    connect(surface, &TouchSurface::wheelTwisted, this, [this](float by) { m_gestures.twist(by, now()); });
}

void ExamineScreen::setModeExaminer()
{
    if (!exhibit.Obj || !createFinished)
        return;
    tickSelection();
    scenes().unload(SceneNames::MENU);
    modeUI = ViewMode::Examine;
    CamWantedPosition = {};
    canvasRetourExaminer.show();
    // Going through the property makes Qt emit hideCanvasChanged(), which writing the field would
    // not.
    setProperty("hideCanvas", true);
}

void ExamineScreen::exitModeExaminer()
{
    modeUI = ViewMode::Normal;
    CamWantedPosition = restCamera;
    ObjScaleWanted = exhibit.origineS;
    canvasRetourExaminer.hide();
    setProperty("hideCanvas", false);
}

void ExamineScreen::finishBuild(double downFrom, double upFrom)
{
    // Points become pixels here. With 2000 pixels, shares of 1/4 and 1/5 start the scans at 500
    // and 400.
    const int height = qRound(m_touches.item()->height() * TouchSurface::pixelsPerPoint(m_touches.item()));
    m_gestures.band = TouchBand::measure(service<world::World>(), cam(), height, int(height * downFrom),
                                         int(height * upFrom));
    measureReach();
    ObjScaleWanted = exhibit.origineS;
    setLoading(false);
    createFinished = true;
}

void ExamineScreen::measureReach()
{
    const world::Node* trophy = exhibit.Obj;
    const world::Box box = trophy ? trophy->bounds() : world::Box();
    // These start crossed, so if no point is seen they stay crossed and both heights become 0.
    qreal lowest = 1;
    qreal highest = 0;
    if (!box.isEmpty()) {
        const QVector3D axis = trophy->position();
        // The three bits of `corner` choose max or min for x, y and z: 5, binary 101, takes max x,
        // min y and max z.
        for (int corner = 0; corner < 8; ++corner) {
            const QVector3D point = trophy->toWorld({corner & 1 ? box.max.x() : box.min.x(),
                                                     corner & 2 ? box.max.y() : box.min.y(),
                                                     corner & 4 ? box.max.z() : box.min.z()});
            const float radius = QVector2D(point.x() - axis.x(), point.z() - axis.z()).length();
            // Turning carries the corner round a circle, and its four points along x and z stand
            // for the whole of it.
            for (const QVector3D swing : {QVector3D(radius, 0, 0), QVector3D(-radius, 0, 0),
                                          QVector3D(0, 0, radius), QVector3D(0, 0, -radius)}) {
                const QVector3D turned(axis.x(), point.y(), axis.z());
                if (const std::optional<QPointF> seen = cam().viewPointOf(turned + swing)) {
                    lowest = std::min(lowest, seen->y());
                    highest = std::max(highest, seen->y());
                }
            }
        }
    }
    const qreal height = m_touches.item()->height();
    // View heights run upwards, the page's downwards. A reach of 0.3 to 0.8 on 800 points gives a
    // top at 160 and a foot at 560.
    m_trophyTop = lowest <= highest ? (1 - highest) * height : 0;
    m_trophyFoot = lowest <= highest ? (1 - lowest) * height : 0;
    Q_EMIT trophyPlaced();
}

bool ExamineScreen::isMoving() const
{
    // The normal view counts even while a gesture has stopped the turning, since advance() sets
    // `tourne` again once the gestures are idle.
    const bool mayTurn = modeUI == ViewMode::Normal || (modeUI == ViewMode::Presentation && tourne);
    const bool inSight = !scenes().isLoaded(SceneNames::DOCUMENTS);
    return StageScreen::isMoving() || (exhibit.Obj && mayTurn && inSight);
}

void ExamineScreen::advance(float frameTime)
{
    glideCamera(2 * frameTime);
    if (modeUI == ViewMode::Normal)
        tourne = m_gestures.isIdle(now());
    if (!tourne || !createFinished || modeUI == ViewMode::Examine)
        return;
    if (modeUI == ViewMode::Normal)
        exhibit.drift(ObjScaleWanted, frameTime);
    turnBySelf(frameTime);
}

} // namespace velk
