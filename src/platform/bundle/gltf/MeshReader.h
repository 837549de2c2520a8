#pragma once

#include "platform/bundle/gltf/File.h"
#include "platform/world/Mesh.h"

namespace velk::bundle::gltf {

/// Reads a file's primitives into the world's axes, each once however many nodes show it.
class MeshReader {
public:
    explicit MeshReader(const tinygltf::Model& file) : m_file(file) {}

    /// None for points and lines. Each use counts towards the limit on triangles.
    std::shared_ptr<const world::Mesh> mesh(const tinygltf::Primitive& primitive);

private:
    std::vector<world::Vertex> vertices(const tinygltf::Primitive& primitive);
    std::vector<quint32> triangles(const tinygltf::Primitive& primitive, size_t vertexCount);

    const tinygltf::Model& m_file;
    std::map<const tinygltf::Primitive*, std::shared_ptr<const world::Mesh>> m_meshes;
    Budget m_vertices{2'000'000, "too many vertices"};
    Budget m_triangles{2'000'000, "too many triangles"};
};

} // namespace velk::bundle::gltf
