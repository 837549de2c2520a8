/*
 * Does the arithmetic of rotations, boxes and transforms that nodes and the camera build on. An
 * empty box holds inverted infinities, so the first point it includes needs no special case, but
 * intersect and map have to test for it. Transform::unmap undoes the steps of map in reverse, and
 * relies on a rotation of unit length.
 */
#include "platform/world/Geometry.h"

#include <algorithm>
#include <cmath>

namespace velk::world {

QQuaternion fromEuler(QVector3D degrees)
{
    return QQuaternion::fromEulerAngles(degrees);
}

QVector3D toEuler(const QQuaternion& rotation)
{
    QVector3D degrees = rotation.toEulerAngles();
    // -90 becomes 270, and 360 wraps to 0.
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = std::fmod(degrees[axis] + 360, 360.0f);
    return degrees;
}

QVector3D switchHandedness(QVector3D vector)
{
    return {vector.x(), vector.y(), -vector.z()};
}

QQuaternion switchHandedness(const QQuaternion& rotation)
{
    // Mirroring z turns the axis (x, y, z) into (x, y, -z) and reverses the angle, which together
    // negate only x and y.
    return {rotation.scalar(), -rotation.x(), -rotation.y(), rotation.z()};
}

Box Box::around(QVector3D center, QVector3D size)
{
    Box box;
    box.include(center - size / 2);
    box.include(center + size / 2);
    return box;
}

void Box::include(QVector3D point)
{
    include(Box{point, point});
}

void Box::include(const Box& other)
{
    for (int axis = 0; axis < 3; ++axis) {
        min[axis] = std::min(min[axis], other.min[axis]);
        max[axis] = std::max(max[axis], other.max[axis]);
    }
}

std::optional<float> Box::intersect(const Ray& ray) const
{
    if (isEmpty())
        return std::nullopt;
    // Starting from 0 gives 0 to a ray from inside and rejects a box behind it. Sides at 2 and 4
    // along a direction of length 2 give entry 1 and exit 2.
    float entry = 0;
    float exit = infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = min[axis] - ray.origin[axis];
        const float high = max[axis] - ray.origin[axis];
        const float step = ray.direction[axis];
        if (step != 0) {
            entry = std::max(entry, (step > 0 ? low : high) / step);
            exit = std::min(exit, (step > 0 ? high : low) / step);
        } else if (low > 0 || high < 0) {
            return std::nullopt;
        }
    }
    // The margin keeps rounding from losing a ray that grazes an edge.
    return entry <= exit * 1.000001f ? std::optional(entry) : std::nullopt;
}

QVector3D Transform::map(QVector3D point) const
{
    return position + rotation.rotatedVector(scale * point);
}

Box Transform::map(const Box& box) const
{
    Box mapped;
    for (int corner = 0; corner < 8 && !box.isEmpty(); ++corner) {
        mapped.include(
            map(QVector3D((corner & 1 ? box.max : box.min).x(), (corner & 2 ? box.max : box.min).y(),
                          (corner & 4 ? box.max : box.min).z())));
    }
    return mapped;
}

QVector3D Transform::unmap(QVector3D point) const
{
    return isFlat() ? QVector3D() : rotation.conjugated().rotatedVector(point - position) / scale;
}

Ray Transform::unmap(const Ray& ray) const
{
    // The direction ignores the position and is not normalized, so that a distance names the same
    // point before and after.
    return {unmap(ray.origin), Transform{{}, rotation, scale}.unmap(ray.direction)};
}

} // namespace velk::world
