/*
 * Builds triangle meshes, working out their bounds and missing normals once, in the constructor.
 */
#include "platform/world/Mesh.h"

#include <algorithm>

namespace velk::world {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<quint32> indices)
    : m_vertices(std::move(vertices)), m_indices(std::move(indices))
{
    // Vertices that no triangle uses stay out of the bounds.
    for (const quint32 index : m_indices)
        m_bounds.include(m_vertices[index].position);
    if (std::ranges::any_of(m_vertices, &QVector3D::isNull, &Vertex::normal))
        completeNormals();
}

std::shared_ptr<const Mesh> Mesh::quad(QSizeF size)
{
    std::vector<Vertex> corners;
    // v runs down the picture, so (0, 1) is the bottom left corner. The order is counter-clockwise
    // as seen from -z.
    for (const QVector2D uv : {QVector2D(0, 1), QVector2D(1, 1), QVector2D(1, 0), QVector2D(0, 0)}) {
        const QVector3D position((uv.x() - 0.5f) * size.width(), (0.5f - uv.y()) * size.height(), 0);
        corners.push_back({position, -forwardAxis, uv});
    }
    return std::make_shared<const Mesh>(std::move(corners), std::vector<quint32>{0, 1, 2, 0, 2, 3});
}

void Mesh::completeNormals()
{
    std::vector<QVector3D> sums(m_vertices.size());
    for (size_t first = 0; first + 2 < m_indices.size(); first += 3) {
        const auto corner = [&](size_t n) { return m_vertices[m_indices[first + n]].position; };
        // In this order the product points out of the triangle's front. Its length is twice the
        // area, so larger triangles weigh more at a shared vertex.
        const QVector3D normal = QVector3D::crossProduct(corner(2) - corner(0), corner(1) - corner(0));
        for (size_t n = 0; n < 3; ++n)
            sums[m_indices[first + n]] += normal;
    }
    for (size_t index = 0; index < m_vertices.size(); ++index) {
        // normalized() gives up on vectors as short as the area of a small triangle.
        const float length = sums[index].length();
        // Normals that were given are kept. Unused vertices and sums that cancel out get -z.
        if (m_vertices[index].normal.isNull())
            m_vertices[index].normal = length > 0 ? sums[index] / length : -forwardAxis;
    }
}

} // namespace velk::world
