#pragma once

#include "platform/bundle/gltf/File.h"

#include <QVector4D>

namespace velk::bundle::gltf {

/// An array of a file, known to lie within its buffer.
class Accessor {
public:
    Accessor(const tinygltf::Model& file, int index);

    size_t count() const { return m_count; }
    /// Integers count as fractions of their range; a missing fourth component is 1. Numbers are unchecked.
    QVector4D vector(size_t element) const;
    quint32 index(size_t element) const;

private:
    template <class Component>
    Component read(size_t element, int component) const;
    float fraction(size_t element, int component) const;

    std::span<const unsigned char> m_bytes;
    size_t m_count = 0;
    size_t m_stride = 0;
    int m_componentType = 0;
    int m_components = 0;
};

} // namespace velk::bundle::gltf
