#pragma once

#include <QBuffer>
#include <QImage>
#include <QtEndian>

namespace velk::test {

/// A bundle of that description and binary data.
inline QByteArray glbOf(QByteArray json, QByteArray data)
{
    const auto word = [](quint32 value) {
        QByteArray bytes(4, 0);
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    json.append(-json.size() & 3, ' ');
    data.append(-data.size() & 3, 0);
    const QByteArray chunks = word(json.size()) + "JSON" + json + word(data.size()) + word(0x004E4942) + data;
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

/// A bundle whose first node is its object. Mesh 0 is a triangle at z = 1 that faces +z; image 0 is blue, or
/// the `png` given. `edit` replaces one piece of the description by another.
inline QByteArray glb(const QByteArray& nodes, const std::pair<QByteArray, QByteArray>& edit = {},
                      QByteArray png = {})
{
    const float corners[] = {0, 0, 1, 1, 0, 1, 0, 1, 1};
    const char indices[] = {0, 1, 2, 3};
    QByteArray data = QByteArray(reinterpret_cast<const char*>(corners), sizeof corners).append(indices, 4);
    if (png.isEmpty()) {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QBuffer buffer(&png);
        image.save(&buffer, "png");
    }
    data += png;

    QByteArray json = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0.214, 0, 1], "roughnessFactor": 0.25}}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                      {"bufferView": 0, "byteOffset": 36, "componentType": 5121, "type": "SCALAR", "count": 3}],
        "images": [{"bufferView": 1, "mimeType": "image/png"}],
        "bufferViews": [{"buffer": 0, "byteLength": 40}, {"buffer": 0, "byteOffset": 40, "byteLength": )" +
                      QByteArray::number(png.size()) + R"(}], "buffers": [{"byteLength": )" +
                      QByteArray::number(data.size()) + R"(}], "nodes": [)" + nodes + "]}";
    json.replace(edit.first, edit.second);
    return glbOf(json, data);
}

} // namespace velk::test
