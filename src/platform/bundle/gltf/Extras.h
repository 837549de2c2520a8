#pragma once

#include "platform/bundle/gltf/File.h"
#include "platform/world/Text.h"

#include <QVector3D>

namespace velk::bundle::gltf {

/// A value in a node's `extras`. An absent one gives the fallback; one of the wrong kind is refused.
class Extras {
public:
    explicit Extras(const tinygltf::Value& value) : m_value(&value) {}

    Extras operator[](const char* key) const;
    bool exists() const { return m_value; }
    bool isString() const { return m_value && m_value->IsString(); }

    /// Some editors write a flag as 0 or 1.
    bool flag() const;
    float number(float fallback) const;
    QString string(const QString& fallback = {}) const;
    QColor color(const QColor& fallback) const;
    QSizeF size(QSizeF fallback) const;
    QVector3D vector(QVector3D fallback) const;
    world::Text text() const;

private:
    Extras() = default;

    float element(int index, size_t count) const;

    const tinygltf::Value* m_value = nullptr;
};

} // namespace velk::bundle::gltf
