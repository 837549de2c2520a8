/*
 * Finds sizes and touch limits by casting rays from the camera at the model's colliders.
 * fitToScreen() runs closeIn() once for the left edge and once for the top, and keeps the smaller
 * scale. TouchBand::measure() walks the centre column pixel by pixel.
 */
#include "trophy/stage/ScreenFit.h"

namespace velk {
namespace {

constexpr world::LayerMask touchInputMask = world::maskOf(world::Layer::Front);
constexpr QPointF leftEdge{0.08, 1.0 / 3};
constexpr QPointF topEdge{0.5, 0.63};
constexpr int mostSteps = 50;

enum class Finish { JustShort, JustTouching };

/// Swings the scale to and fro across the size at which the object meets `ray`, in ever finer steps.
void closeIn(world::Node& object, const world::World& world, const world::Ray& ray, Finish finish)
{
    const auto scaleWhile = [&](bool hit, float factor) {
        // The step limit ends the loop when the ray can never meet the object.
        for (int step = 0; step < mostSteps && world.cast(ray, touchInputMask).has_value() == hit; ++step)
            object.setLocalScale(object.localScale() * (hit ? 1 / factor : factor));
    };
    // Each round crosses the edge and comes back with a finer factor, from 1.1 down to 1.01. The
    // second call decides the side on which the scale ends.
    for (int percent = 10; percent > 0; --percent) {
        const float factor = 1 + percent / 100.0f;
        scaleWhile(finish == Finish::JustTouching, factor);
        scaleWhile(finish == Finish::JustShort, factor);
    }
}

} // namespace

QVector3D fitToScreen(world::Node& object, const world::World& world, const world::Camera& camera)
{
    // Rays meet colliders only, so a model without one would never be hit.
    if (std::ranges::all_of(object.subtree(), [](world::Node* node) { return node->colliders().empty(); }))
        object.addCollider(object.bounds());
    object.setShown(true);
    const QVector3D authored = object.localScale();

    closeIn(object, world, camera.rayThrough(leftEdge), Finish::JustShort);
    const QVector3D byWidth = object.localScale();
    closeIn(object, world, camera.rayThrough(topEdge), Finish::JustTouching);
    if (object.localScale().x() > byWidth.x())
        object.setLocalScale(byWidth);

    // Neither ray ever met the model, which has only grown.
    if (object.localScale().x() > authored.x() * 1e9f)
        object.setLocalScale(authored);
    return object.localScale();
}

TouchBand TouchBand::measure(const world::World& world, const world::Camera& camera, int screenHeight,
                             int downFrom, int upFrom)
{
    const auto firstMiss = [&](int height, int step) {
        // Gives the first height that misses: with hits from 900 down to 701, it is 700. A start
        // that misses, or lies off the screen, comes back unchanged.
        while (height > 0 && height < screenHeight &&
               world.cast(camera.rayThrough({0.5, double(height) / screenHeight})))
            height += step;
        return height;
    };
    return {firstMiss(downFrom, -1), firstMiss(upFrom, 1)};
}

} // namespace velk
