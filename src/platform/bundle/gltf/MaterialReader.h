#pragma once

#include "platform/bundle/gltf/File.h"
#include "platform/world/Material.h"

namespace velk::bundle::gltf {

/// Reads a file's materials and images, decoding each image once.
class MaterialReader {
public:
    explicit MaterialReader(const tinygltf::Model& file) : m_file(file) {}

    /// An index of -1 gives a plain grey one.
    world::Material material(int index);
    QImage image(int index);

private:
    QImage texture(int index);
    /// As the sampler of the first of them says.
    world::Material::Tiling tiling(std::initializer_list<int> textures) const;

    const tinygltf::Model& m_file;
    std::map<int, QImage> m_images;
    Budget m_pixels{64'000'000, "the images are too large"};
};

} // namespace velk::bundle::gltf
