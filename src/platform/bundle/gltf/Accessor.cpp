/*
 * Gives typed access to an array inside a glTF buffer. The constructor proves once that the
 * elements lie within their buffer view, so a later read has only the element's number to check.
 * The bytes are borrowed from the model, which must outlive the accessor.
 */
#include "platform/bundle/gltf/Accessor.h"

#include <QtEndian>

namespace velk::bundle::gltf {

Accessor::Accessor(const tinygltf::Model& file, int index)
{
    const tinygltf::Accessor& accessor = at(file.accessors, index);
    require(!accessor.sparse.isSparse, "an accessor is sparse");
    m_count = accessor.count;
    m_componentType = accessor.componentType;
    m_components = tinygltf::GetNumComponentsInType(accessor.type);
    const int componentSize = tinygltf::GetComponentSizeInBytes(m_componentType);
    require(m_components >= 1 && m_components <= 4 && componentSize > 0, "an accessor has an unfit type");

    const std::span view = bytesOfView(file, accessor.bufferView);
    const size_t elementSize = m_components * componentSize;
    // A stride of 0 means packed elements: three floats then advance by 12 bytes.
    m_stride = std::max(at(file.bufferViews, accessor.bufferView).byteStride, elementSize);
    require(accessor.byteOffset <= view.size(), "an accessor starts beyond its buffer view");
    m_bytes = view.subspan(accessor.byteOffset);
    // The last element needs no full stride: 44 bytes hold two elements of 12 at a stride of 32,
    // as (44 - 12) / 32 = 1. Dividing avoids the overflow that count * stride could have, and the
    // earlier tests keep both subtractions from wrapping.
    require(m_count > 0 && elementSize <= m_bytes.size() &&
                m_count - 1 <= (m_bytes.size() - elementSize) / m_stride,
            "an accessor leaves its buffer view");
}

template <class Component>
Component Accessor::read(size_t element, int component) const
{
    require(element < m_count, "an attribute has too few elements");
    // Elements may lie unaligned, which this call allows for.
    return qFromLittleEndian<Component>(&m_bytes[element * m_stride + component * sizeof(Component)]);
}

float Accessor::fraction(size_t element, int component) const
{
    if (m_componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE)
        return read<quint8>(element, component) / 255.0f;
    if (m_componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)
        return read<quint16>(element, component) / 65535.0f;
    require(m_componentType == TINYGLTF_COMPONENT_TYPE_FLOAT, "an attribute has an unfit type");
    return read<float>(element, component);
}

QVector4D Accessor::vector(size_t element) const
{
    QVector4D vector(0, 0, 0, 1);
    for (int component = 0; component < m_components; ++component)
        vector[component] = fraction(element, component);
    return vector;
}

quint32 Accessor::index(size_t element) const
{
    if (m_componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE)
        return read<quint8>(element, 0);
    if (m_componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT)
        return read<quint16>(element, 0);
    require(m_componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, "indices have an unfit type");
    return read<quint32>(element, 0);
}

} // namespace velk::bundle::gltf
