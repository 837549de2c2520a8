/*
 * Builds world meshes from glTF primitives. mesh() reads the vertices, then the triangles, whose
 * indices are checked against the number of vertices. It keeps the result under the primitive's
 * address, so the model must not move while the reader is in use. Both budgets are charged before
 * the arrays are allocated.
 */
#include "platform/bundle/gltf/MeshReader.h"

#include "platform/bundle/gltf/Accessor.h"

namespace velk::bundle::gltf {

namespace {

std::optional<Accessor> attribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                                  const char* name)
{
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end())
        return std::nullopt;
    return Accessor(file, found->second);
}

QVector4D checkedVector(QVector4D vector)
{
    return {checked(vector.x()), checked(vector.y()), checked(vector.z()), checked(vector.w())};
}

/// Editors do export unusable normals; the mesh computes those that are left null.
QVector3D usableNormal(QVector3D normal)
{
    const float length = normal.length();
    // False for zero, subnormal, infinite and NaN lengths, which give no dependable unit vector.
    return std::isnormal(length) ? normal / length : QVector3D();
}

std::array<size_t, 3> cornersOf(size_t triangle, int mode)
{
    if (mode == TINYGLTF_MODE_TRIANGLE_FAN)
        return {0, triangle + 1, triangle + 2};
    // Each odd triangle swaps its last two corners, so that all face the same way: 0 1 2, then 1 3
    // 2, then 2 3 4.
    if (mode == TINYGLTF_MODE_TRIANGLE_STRIP)
        return {triangle, triangle + 1 + triangle % 2, triangle + 2 - triangle % 2};
    return {3 * triangle, 3 * triangle + 1, 3 * triangle + 2};
}

} // namespace

std::shared_ptr<const world::Mesh> MeshReader::mesh(const tinygltf::Primitive& primitive)
{
    // The three triangle modes have consecutive numbers.
    if (primitive.mode < TINYGLTF_MODE_TRIANGLES || primitive.mode > TINYGLTF_MODE_TRIANGLE_FAN)
        return nullptr;
    std::shared_ptr<const world::Mesh>& mesh = m_meshes[&primitive];
    if (mesh) {
        // A reused mesh takes no new vertices, but its triangles count again, which bounds what
        // many nodes can show of one primitive.
        m_triangles.spend(mesh->indices().size() / 3);
    } else {
        std::vector<world::Vertex> corners = vertices(primitive);
        std::vector<quint32> indices = triangles(primitive, corners.size());
        mesh = std::make_shared<const world::Mesh>(std::move(corners), std::move(indices));
    }
    return mesh;
}

std::vector<world::Vertex> MeshReader::vertices(const tinygltf::Primitive& primitive)
{
    const std::optional positions = attribute(m_file, primitive, "POSITION");
    const std::optional normals = attribute(m_file, primitive, "NORMAL");
    const std::optional uvs = attribute(m_file, primitive, "TEXCOORD_0");
    const std::optional colors = attribute(m_file, primitive, "COLOR_0");
    require(positions.has_value(), "a primitive has no positions");
    m_vertices.spend(positions->count());

    std::vector<world::Vertex> result(positions->count());
    // The positions set the count: an attribute with fewer elements is refused on reading, and the
    // surplus of a longer one is ignored.
    for (size_t index = 0; index < result.size(); ++index) {
        world::Vertex& vertex = result[index];
        vertex.position = world::switchHandedness(checkedVector(positions->vector(index)).toVector3D());
        if (normals)
            vertex.normal = world::switchHandedness(usableNormal(normals->vector(index).toVector3D()));
        if (uvs)
            vertex.uv = checkedVector(uvs->vector(index)).toVector2D();
        // A colour of three components gets its alpha of 1 from Accessor::vector().
        if (colors)
            vertex.color = checkedVector(colors->vector(index));
    }
    return result;
}

std::vector<quint32> MeshReader::triangles(const tinygltf::Primitive& primitive, size_t vertexCount)
{
    std::optional<Accessor> indices;
    if (primitive.indices != -1)
        indices.emplace(m_file, primitive.indices);
    const size_t corners = indices ? indices->count() : vertexCount;
    // This also keeps corners - 2 below from wrapping.
    require(corners >= 3, "a primitive has no triangle");
    // Seven corners make 7 / 3 = 2 triangles as a list, with one corner unused, and 5 as a strip
    // or fan.
    const size_t count = primitive.mode == TINYGLTF_MODE_TRIANGLES ? corners / 3 : corners - 2;
    m_triangles.spend(count);

    std::vector<quint32> result;
    result.reserve(3 * count);
    for (size_t triangle = 0; triangle < count; ++triangle) {
        for (const size_t corner : cornersOf(triangle, primitive.mode)) {
            // Without indices, the vertices serve as corners in their own order.
            result.push_back(indices ? indices->index(corner) : corner);
            require(result.back() < vertexCount, "a triangle names a missing vertex");
        }
    }
    return result;
}

} // namespace velk::bundle::gltf
