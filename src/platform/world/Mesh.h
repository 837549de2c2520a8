#pragma once

#include "platform/world/Geometry.h"

#include <QSizeF>
#include <QVector2D>
#include <QVector4D>

#include <memory>
#include <vector>

namespace velk::world {

struct Vertex {
    QVector3D position;
    QVector3D normal;
    QVector2D uv;                ///< (0, 0) is a picture's top left corner.
    QVector4D color{1, 1, 1, 1}; ///< Linear; multiplies the material's.
};

/// Triangles, counter-clockwise as seen from their front. Never changes, so clones share it.
class Mesh {
public:
    /// Three indices a triangle, all within `vertices`. Null normals are computed from the triangles.
    Mesh(std::vector<Vertex> vertices, std::vector<quint32> indices);

    /// A rectangle around the origin that faces -z, with a picture upright on it.
    static std::shared_ptr<const Mesh> quad(QSizeF size = {1, 1});

    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<quint32>& indices() const { return m_indices; }
    const Box& bounds() const { return m_bounds; }

private:
    void completeNormals();

    std::vector<Vertex> m_vertices;
    std::vector<quint32> m_indices;
    Box m_bounds;
};

} // namespace velk::world
