/*
 * Declares a reader that turns glTF nodes, asked for by index, into world nodes or pictures. It
 * works on a parsed tinygltf file it does not own, and gives that same file to its material and
 * mesh readers.
 */
#pragma once

#include "platform/bundle/Picture.h"
#include "platform/bundle/gltf/Extras.h"
#include "platform/bundle/gltf/MaterialReader.h"
#include "platform/bundle/gltf/MeshReader.h"
#include "platform/world/Node.h"

#include <set>

namespace velk::bundle::gltf {

/// Turns a file's node trees into models and pictures.
class NodeReader {
public:
    explicit NodeReader(const tinygltf::Model& file) : m_file(file), m_materials(file), m_meshes(file) {}

    std::vector<int> roots() const;
    bool isPicture(int index) const;
    std::unique_ptr<world::Node> model(int index, int depth = 0);
    Picture picture(int index, int depth = 0);

private:
    const tinygltf::Node& enter(int index, int depth);
    void addSurfaces(world::Node& node, const tinygltf::Mesh& mesh);
    void addColliders(world::Node& node, const Extras& collider);
    void addTriangleColliders(world::Node& node);

    // A reference, not a copy: the file must outlive the reader.
    const tinygltf::Model& m_file;
    MaterialReader m_materials;
    MeshReader m_meshes;
    std::set<int> m_entered;
    // Keyed by the mesh's address, so nodes that use one mesh can share its tree.
    std::map<const world::Mesh*, std::shared_ptr<const world::TriangleTree>> m_trees;
    Budget m_nodes{4096, "too many nodes"};
    Budget m_primitives{4096, "too many primitives"};
};

} // namespace velk::bundle::gltf
