/*
 * Builds triangle meshes from grids of points, and offers edits that return a changed copy.
 * surface() makes separate flat triangles, then smoothed() averages their normals and merges equal
 * corners into an indexed mesh. The moves, turns and mirrors all pass through transformed(), which
 * keeps normals and winding right. Indices come in threes, and the methods rely on that.
 */
#include "model/Mesh.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <map>

namespace velk::assets {
namespace {

using Triangle = std::array<Vertex, 3>;
using Place = std::array<int, 3>;

Place placeOf(QVector3D point)
{
    // Rounds to steps of 1/20000, so that points which differ by a rounding error can share a map
    // key.
    point *= 20000;
    return {qRound(point.x()), qRound(point.y()), qRound(point.z())};
}

/// Gives each corner the mean normal of the gently bent faces around it, and shares equal corners.
Mesh smoothed(const std::vector<Triangle>& triangles, float crease)
{
    std::map<Place, std::vector<QVector3D>> normalsAround;
    for (const Triangle& triangle : triangles) {
        for (int i = 0; i < 3; ++i) {
            const auto edgeTo = [&](int step) {
                return (triangle[(i + step) % 3].position - triangle[i].position).normalized();
            };
            // Weighting by the corner's angle makes the split of a face irrelevant: two corners of
            // 45 degrees count as much as one of 90. The clamp keeps rounding errors from turning
            // acos into NaN.
            const float angle = std::acos(std::clamp(QVector3D::dotProduct(edgeTo(1), edgeTo(2)), -1.f, 1.f));
            normalsAround[placeOf(triangle[i].position)].push_back(triangle[i].normal * angle);
        }
    }

    Mesh mesh;
    std::map<std::array<Place, 3>, quint32> known;
    const float limit = std::cos(qDegreesToRadians(crease));
    for (const Triangle& triangle : triangles) {
        for (Vertex corner : triangle) {
            // This small share of the face's own normal keeps the sum from being zero when no
            // neighbour passes the limit, as can happen with a crease of 0.
            QVector3D sum = corner.normal * 1e-3f;
            for (QVector3D normal : normalsAround[placeOf(corner.position)]) {
                if (QVector3D::dotProduct(normal.normalized(), corner.normal) > limit)
                    sum += normal;
            }
            corner.normal = sum.normalized();
            // Corners merge only if position, normal and texture coordinates agree, so creases and
            // texture seams keep separate vertices. Dividing by 100 coarsens the normal's steps to
            // 0.005.
            const auto [entry, isNew] = known.try_emplace(
                {placeOf(corner.position), placeOf(corner.normal / 100), placeOf(corner.uv.toVector3D())},
                mesh.vertices.size());
            if (isNew)
                mesh.vertices.push_back(corner);
            mesh.indices.push_back(entry->second);
        }
    }
    return mesh;
}

} // namespace

void Bounds::include(QVector3D point)
{
    for (int axis = 0; axis < 3; ++axis) {
        low[axis] = std::min(low[axis], point[axis]);
        high[axis] = std::max(high[axis], point[axis]);
    }
}

Mesh& Mesh::operator+=(const Mesh& other)
{
    // The indices must shift before the vertices are added: with 4 vertices here, an incoming 2
    // becomes 6. `other` must be a different mesh, as the loop grows this one's list.
    for (quint32 index : other.indices)
        indices.push_back(index + vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    return *this;
}

Bounds Mesh::bounds() const
{
    Bounds bounds;
    for (const Vertex& vertex : vertices)
        bounds.include(vertex.position);
    return bounds;
}

Mesh Mesh::transformed(const QMatrix4x4& matrix) const
{
    Mesh mesh = *this;
    // The inverse transpose keeps normals perpendicular under uneven scaling. It needs an
    // invertible matrix, so no scale factor may be 0.
    const QMatrix4x4 forNormals = matrix.inverted().transposed();
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = matrix.map(vertex.position);
        vertex.normal = forNormals.mapVector(vertex.normal).normalized();
    }
    // A mirror image turns the triangles inside out. Reversing the whole list flips each one back:
    // 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    if (matrix.determinant() < 0)
        std::ranges::reverse(mesh.indices);
    return mesh;
}

Mesh Mesh::moved(QVector3D offset) const
{
    QMatrix4x4 matrix;
    matrix.translate(offset);
    return transformed(matrix);
}

Mesh Mesh::scaled(QVector3D factors) const
{
    QMatrix4x4 matrix;
    matrix.scale(factors);
    return transformed(matrix);
}

Mesh Mesh::rotated(float degrees, QVector3D axis) const
{
    QMatrix4x4 matrix;
    matrix.rotate(degrees, axis);
    return transformed(matrix);
}

Mesh Mesh::paired() const
{
    Mesh mesh = *this;
    return mesh += scaled({-1, 1, 1});
}

Mesh Mesh::bothSides() const
{
    Mesh mesh = *this;
    // A turn, unlike a mirror image, keeps lettering readable on the back.
    return mesh += rotated(180, yAxis);
}

Mesh Mesh::mapped() const
{
    Mesh mesh = *this;
    const Bounds box = bounds();
    for (Vertex& vertex : mesh.vertices) {
        // Depth plays no part, and v runs down from the top. The mesh needs some width and height,
        // or this divides by zero.
        vertex.uv = {(vertex.position.x() - box.low.x()) / box.size().x(),
                     (box.high.y() - vertex.position.y()) / box.size().y()};
    }
    return mesh;
}

Mesh Mesh::frontHalf() const
{
    // The vertices all stay, so the indices remain valid, but bounds() still counts the unused
    // ones. A triangle that crosses z = 0 is dropped whole.
    Mesh mesh{vertices};
    for (auto first = indices.begin(); first != indices.end(); first += 3) {
        if (std::all_of(first, first + 3, [&](quint32 i) { return vertices[i].position.z() > -1e-4f; }))
            mesh.indices.insert(mesh.indices.end(), first, first + 3);
    }
    return mesh;
}

Mesh surface(int rows, int columns, const std::function<QVector3D(int, int)>& pointAt, float crease)
{
    const auto vertexAt = [&](int row, int column) {
        return Vertex{pointAt(row, column), {}, {float(column) / columns, float(row) / rows}};
    };
    std::vector<Triangle> triangles;
    const auto add = [&](Vertex a, Vertex b, Vertex c) {
        const QVector3D normal = QVector3D::crossProduct(b.position - a.position, c.position - a.position);
        // Where grid points coincide, as at the tip of a cone, a triangle has no area and no
        // usable normal, so it is left out.
        if (normal.length() < 1e-7f)
            return;
        a.normal = b.normal = c.normal = normal / normal.length();
        triangles.push_back({a, b, c});
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Inner points are asked for several times, so `pointAt` must give the same answer for
            // the same row and column.
            add(vertexAt(row, column), vertexAt(row + 1, column), vertexAt(row + 1, column + 1));
            add(vertexAt(row, column), vertexAt(row + 1, column + 1), vertexAt(row, column + 1));
        }
    }
    return smoothed(triangles, crease);
}

} // namespace velk::assets
