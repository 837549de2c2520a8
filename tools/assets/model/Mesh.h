#pragma once

#include <QMatrix4x4>
#include <QRectF>
#include <QVector2D>
#include <QVector3D>

#include <functional>
#include <vector>

namespace velk::assets {

struct Vertex {
    QVector3D position;
    QVector3D normal;
    QVector2D uv;
};

struct Bounds {
    QVector3D low{1e9f, 1e9f, 1e9f};
    QVector3D high{-1e9f, -1e9f, -1e9f};

    void include(QVector3D point);
    QVector3D centre() const { return (low + high) / 2; }
    QVector3D size() const { return high - low; }
};

/// Counter-clockwise triangles in glTF's axes: y up, the front towards +z.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<quint32> indices;

    Mesh& operator+=(const Mesh& other);
    Bounds bounds() const;

    Mesh transformed(const QMatrix4x4& matrix) const;
    Mesh moved(QVector3D offset) const;
    Mesh scaled(QVector3D factors) const;
    Mesh rotated(float degrees, QVector3D axis) const;
    /// This mesh and its mirror image across x = 0.
    Mesh paired() const;
    /// This front, and a copy of it as the back.
    Mesh bothSides() const;
    /// With the whole texture laid upright over its front.
    Mesh mapped() const;
    /// Without the triangles that lie behind z = 0.
    Mesh frontHalf() const;
};

inline constexpr QVector3D xAxis{1, 0, 0};
inline constexpr QVector3D yAxis{0, 1, 0};
inline constexpr QVector3D zAxis{0, 0, 1};

/// Joins a grid of points. It faces the side from which growing rows turn left into growing columns.
/// Edges that bend by more than `crease` degrees stay sharp. The texture runs u along columns, v along rows.
Mesh surface(int rows, int columns, const std::function<QVector3D(int row, int column)>& pointAt,
             float crease = 38);

} // namespace velk::assets
