#pragma once

#include <QQuaternion>
#include <QVector3D>

#include <limits>
#include <optional>

/// The world is left-handed: x right, y up, z away from the viewer. Angles are degrees.
namespace velk::world {

inline constexpr QVector3D rightAxis{1, 0, 0};
inline constexpr QVector3D upAxis{0, 1, 0};
inline constexpr QVector3D forwardAxis{0, 0, 1};
inline constexpr float infinity = std::numeric_limits<float>::infinity();

/// The rotation about z, then x, then y.
QQuaternion fromEuler(QVector3D degrees);
/// The angles that give `rotation` back through fromEuler, each from 0 up to 360.
QVector3D toEuler(const QQuaternion& rotation);

/// Converts to right-handed axes (z towards the viewer), or back from them.
QVector3D switchHandedness(QVector3D vector);
QQuaternion switchHandedness(const QQuaternion& rotation);

/// Distances along a ray count in lengths of its direction.
struct Ray {
    QVector3D origin;
    QVector3D direction;

    QVector3D at(float distance) const { return origin + distance * direction; }
};

/// A box along the axes; empty until it includes a point.
struct Box {
    QVector3D min{infinity, infinity, infinity};
    QVector3D max{-infinity, -infinity, -infinity};

    static Box around(QVector3D center, QVector3D size);

    bool isEmpty() const { return min.x() > max.x(); }
    QVector3D center() const { return (min + max) / 2; }
    QVector3D size() const { return isEmpty() ? QVector3D() : max - min; }
    void include(QVector3D point);
    void include(const Box& other);

    /// Where the ray enters the box: 0 when it starts inside.
    std::optional<float> intersect(const Ray& ray) const;
};

/// Scales, then rotates, then moves.
struct Transform {
    QVector3D position;
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};

    QVector3D map(QVector3D point) const;
    Box map(const Box& box) const;
    QVector3D unmap(QVector3D point) const;
    /// Distances along the result are those along `ray`.
    Ray unmap(const Ray& ray) const;

    bool isFlat() const { return scale.x() == 0 || scale.y() == 0 || scale.z() == 0; }
    bool mirrors() const { return ((scale.x() < 0) != (scale.y() < 0)) != (scale.z() < 0); }

    bool operator==(const Transform&) const = default;
};

} // namespace velk::world
