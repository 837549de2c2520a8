/*
 * Interprets touches according to the host's view mode. begin() records where and when a finger
 * came down, move() turns the exhibit, and end() makes a Stroke of the whole, which goes to the
 * host in the normal view and to endExamining() in the others. Two fingers go through moveTwo() to
 * twist() and pinch(), and pinch() may also ask the host to enter or leave Examine.
 */
#include "trophy/stage/Gestures.h"

#include "platform/device/Haptics.h"
#include "platform/device/SystemInfo.h"
#include "platform/service/Service.h"

#include <QtMath>

namespace velk {
namespace {

constexpr float _moveSensibility = 0.25f; // degrees a pixel
constexpr float examineZoom = 1.1f;
constexpr float largestZoom = 2;
constexpr float largestTwist = 30;
constexpr float twistGain = 2;
constexpr double tapTime = 0.3;
constexpr float examineTapTravel = 150;

bool isTunedModel()
{
    const QString& model = service<SystemInfo>().model;
    return model == "iPhone10,3" || model == "iPhone10,6";
}

/// Counter-clockwise; 0 when either vector is null.
float angleBetween(QVector2D from, QVector2D to)
{
    if (from.isNull() || to.isNull())
        return 0;
    // The cross product over the dot product keeps the sign: from (1, 0) to (0, 1) is 90, the
    // other way -90.
    return qRadiansToDegrees(
        std::atan2(from.x() * to.y() - from.y() * to.x(), QVector2D::dotProduct(from, to)));
}

} // namespace

void tickSelection()
{
    if (isTunedModel())
        service<Haptics>().selectionTick();
}

void Gestures::begin(QVector2D position, double now)
{
    beganDefil = isNormal();
    beganDefilTime = now;
    beganDefilPos = position;
    trophyTouch = band.contains(position.y());
    if (!isNormal() && m_exhibit.Obj)
        tickSelection();
}

void Gestures::move(QVector2D travel, const world::Camera& camera, double now)
{
    // In the normal view a drag from outside the band turns nothing; end() still reports it as a
    // stroke.
    if (isNormal() && !trophyTouch)
        return;
    noteManipulation(now);
    // The vector is the axis and its length the angle: 40 pixels to the right give 10 degrees
    // about the camera's downward axis.
    m_exhibit.turn((camera.right() * travel.y() - camera.up() * travel.x()) * _moveSensibility, camera);
    if (isNormal())
        m_host.onDrag();
}

void Gestures::end(QVector2D position, double now)
{
    const Stroke stroke{position - beganDefilPos, now - beganDefilTime, trophyTouch};
    // The exchange lets a stroke through once, and only if its finger also came down in the normal
    // view.
    if (!isNormal())
        endExamining(stroke, now);
    else if (std::exchange(beganDefil, false))
        m_host.onStroke(stroke);
}

void Gestures::endExamining(const Stroke& stroke, double now)
{
    // Read once, before the calls to the host that may change the mode.
    const bool examining = m_host.mode() == ViewMode::Examine;
    if (examining && now - lastClickTime < tapTime) {
        m_host.exitModeExaminer();
        m_exhibit.resetToRest();
        return;
    }
    lastClickTime = now;
    if (stroke.duration >= tapTime || stroke.travel.length() >= examineTapTravel)
        return;
    if (examining) {
        m_host.exitModeExaminer();
        m_exhibit.resetPassages();
    } else {
        m_exhibit.resetToRest();
        m_host.onPresentationReset();
    }
}

void Gestures::moveTwo(QVector2D before, QVector2D after, double now)
{
    twist(angleBetween(std::exchange(vectorPrec, after), after), now);
    pinch(after.length() - before.length(), now);
}

void Gestures::pinch(float spread, double now)
{
    noteManipulation(now);
    // A spread of 30 gives a factor of 1.1, or 1.03 on the tuned models.
    const float factor = 1 + std::abs(spread) / (isTunedModel() ? 1000 : 300);
    const float zoom = m_exhibit.zoom();
    if (spread > 0) {
        if (zoom * factor < largestZoom)
            m_exhibit.scaleBy(factor);
        if (!isNormal())
            return;
        m_host.onZoomIn();
        if (zoom * factor > examineZoom)
            m_host.setModeExaminer();
    } else if (zoom / factor > 1) {
        // Shrinking stops short of the rest size. At zoom 1.05 a factor of 1.1 would give 0.95, so
        // the scale stays and Examine is left instead.
        m_exhibit.scaleBy(1 / factor);
    } else if (m_host.mode() == ViewMode::Examine) {
        m_host.exitModeExaminer();
    }
}

void Gestures::twist(float degrees, double now)
{
    noteManipulation(now);
    if (std::abs(degrees) >= largestTwist)
        return;
    for (world::Node* piece : m_exhibit.pieces())
        piece->turnInWorld(world::forwardAxis, twistGain * degrees);
}

void Gestures::noteManipulation(double now)
{
    // Only the normal view restarts the two seconds that isIdle() waits for.
    if (isNormal())
        lastManualManipulationTime = now;
}

} // namespace velk
