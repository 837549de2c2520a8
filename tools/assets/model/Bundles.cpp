/*
 * Packs meshes, pictures and texts into glTF binaries that each hold one named root node. The
 * public functions feed children and images to a Writer, which files JSON entries in tables,
 * gathers raw bytes in one buffer and links everything by index. Its finish() must come last and
 * once, because it adds the root and records the final buffer size. Texts and bare pictures have
 * no mesh: their description travels in the `extras` of a node, for the reading app to interpret.
 */
#include "model/Bundles.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <cstddef>
#include <map>

namespace velk::assets {
namespace {

// OpenGL's enumeration values, which glTF stores as plain numbers.
constexpr int unsignedInt = 5125, floatingPoint = 5126, clampToEdge = 33071;

QJsonArray toJson(QVector3D vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

QJsonArray toJson(QSizeF size)
{
    return {size.width(), size.height()};
}

QByteArray word(quint32 value)
{
    QByteArray bytes(4, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray padded(const QByteArray& bytes, char filler)
{
    // Fills up to a multiple of four: 5 bytes gain -5 & 3 = 3, and 8 bytes gain none.
    return bytes + QByteArray(-bytes.size() & 3, filler);
}

template <typename T>
QByteArray bytesOf(const std::vector<T>& values)
{
    // Copies the values as they lie in memory, so the field order of T becomes the file's layout.
    // glTF wants little-endian numbers, which holds on a little-endian machine.
    return {reinterpret_cast<const char*>(values.data()), qsizetype(values.size() * sizeof(T))};
}

/// Collects the tables of one glTF binary.
class Writer {
public:
    void addChild(const QJsonObject& node) { m_children.append(append("nodes", node)); }

    void addChild(const Part& part)
    {
        QJsonObject node{{"name", part.material.name}, {"mesh", addMesh(part)}};
        if (part.hidden)
            node["extras"] = QJsonObject{{"hidden", true}};
        addChild(node);
    }

    int addImage(const QImage& image)
    {
        // The pixel format decides, not the pixels: a picture in ARGB32 becomes a PNG even if it
        // is opaque throughout.
        const bool png = image.hasAlphaChannel();
        return append("images", {{"bufferView", addView(encoded(image, png ? "PNG" : "JPEG"))},
                                 {"mimeType", png ? "image/png" : "image/jpeg"}});
    }

    QByteArray finish(const QString& name, const QJsonObject& extras)
    {
        QJsonObject root{{"name", name}, {"extras", extras}};
        // glTF forbids an empty `children` array, so the key is left out for a bundle without
        // children.
        if (!m_children.isEmpty())
            root["children"] = m_children;
        append("scenes", {{"nodes", QJsonArray{append("nodes", root)}}});
        // A buffer without a URI means the binary chunk. Its size is final here only because the
        // views have been added before.
        append("buffers", {{"byteLength", m_binary.size()}});

        QJsonObject document{{"asset", QJsonObject{{"version", "2.0"}, {"generator", "velkcup-assets"}}},
                             {"scene", 0}};
        for (const auto& [key, table] : m_tables)
            document[key] = table;
        const QByteArray json = padded(QJsonDocument(document).toJson(QJsonDocument::Compact), ' ');
        // A chunk is its length, its type and its bytes. The type "BIN\0" needs an explicit
        // length, or its zero byte would be lost. With 100 bytes of JSON and 40 of binary, the
        // chunks take 8 + 100 + 8 + 40 = 156, and the header's total is 168.
        const QByteArray chunks =
            word(json.size()) + "JSON" + json + word(m_binary.size()) + QByteArray("BIN\0", 4) + m_binary;
        return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
    }

private:
    int append(const QString& table, const QJsonObject& entry)
    {
        // The first use of a table creates it, so unused ones stay out of the document. Entries
        // are referred to by position, so they must not be removed or reordered.
        m_tables[table].append(entry);
        return m_tables[table].size() - 1;
    }

    int addView(const QByteArray& bytes, QJsonObject view = {})
    {
        view["buffer"] = 0;
        // The offset is taken before the bytes are added, and the length leaves out the padding.
        // After 5 bytes at offset 0 the next view starts at 8, which keeps floats and indices
        // aligned to four bytes.
        view["byteOffset"] = m_binary.size();
        view["byteLength"] = bytes.size();
        m_binary += padded(bytes, 0);
        return append("bufferViews", view);
    }

    int addMesh(const Part& part)
    {
        const Mesh& mesh = part.mesh;
        const int view = addView(bytesOf(mesh.vertices), {{"byteStride", int(sizeof(Vertex))}});
        const auto attribute = [&](const char* type, int offset, QJsonObject accessor = {}) {
            accessor["bufferView"] = view;
            accessor["byteOffset"] = offset;
            accessor["componentType"] = floatingPoint;
            accessor["count"] = int(mesh.vertices.size());
            accessor["type"] = type;
            return append("accessors", accessor);
        };
        const Bounds box = mesh.bounds();
        // The three attributes are interleaved in one view and differ by their offset within a
        // Vertex. The position's offset is a fixed 0, so it must remain the first field. glTF
        // requires the bounds for positions.
        const QJsonObject attributes{
            {"POSITION", attribute("VEC3", 0, {{"min", toJson(box.low)}, {"max", toJson(box.high)}})},
            {"NORMAL", attribute("VEC3", offsetof(Vertex, normal))},
            {"TEXCOORD_0", attribute("VEC2", offsetof(Vertex, uv))}};
        const int indices = append("accessors", {{"bufferView", addView(bytesOf(mesh.indices))},
                                                 {"componentType", unsignedInt},
                                                 {"count", int(mesh.indices.size())},
                                                 {"type", "SCALAR"}});
        const QJsonObject primitive{
            {"attributes", attributes}, {"indices", indices}, {"material", addMaterial(part.material)}};
        return append("meshes", {{"primitives", QJsonArray{primitive}}});
    }

    int addMaterial(const Material& material)
    {
        // The factor has four components; the appended 1 is an opaque alpha.
        QJsonObject surface{{"baseColorFactor", toJson(linear(material.color)) << 1},
                            {"metallicFactor", material.metallic},
                            {"roughnessFactor", material.roughness}};
        if (!material.texture.isNull()) {
            // Clamping repeats the edge pixels outside the texture, which the wall of
            // backgroundBundle relies on.
            const int sampler = append("samplers", {{"wrapS", clampToEdge}, {"wrapT", clampToEdge}});
            const int texture =
                append("textures", {{"source", addImage(material.texture)}, {"sampler", sampler}});
            surface["baseColorTexture"] = QJsonObject{{"index", texture}};
        }
        QJsonObject entry{{"name", material.name}, {"pbrMetallicRoughness", surface}};
        if (material.unlit) {
            entry["extensions"] = QJsonObject{{"KHR_materials_unlit", QJsonObject()}};
            // Assigned and not appended, so that several unlit materials still list the extension
            // once.
            m_tables["extensionsUsed"] = {"KHR_materials_unlit"};
        }
        return append("materials", entry);
    }

    std::map<QString, QJsonArray> m_tables;
    QJsonArray m_children;
    QByteArray m_binary;
};

QJsonObject nodeOf(const Engraving& engraving)
{
    const QJsonObject text{{"box", toJson(engraving.box)},
                           {"size", engraving.size},
                           {"color", engraving.color.name()},
                           {"bold", engraving.bold}};
    QJsonObject node{{"name", engraving.name},
                     {"translation", toJson(engraving.centre)},
                     {"extras", QJsonObject{{"text", text}, {"hidden", engraving.hidden}}}};
    // The quaternion, in the order x, y, z, w, is a half turn about the y axis.
    if (engraving.onBack)
        node["rotation"] = QJsonArray{0, 1, 0, 0};
    return node;
}

QJsonObject overlay(const QString& name, const QImage& image, const QRectF& area, const QJsonObject& extras)
{
    // Nodes are placed from the picture's centre with y up, one unit per pixel. In a picture of
    // 1000 by 800, an area centred on (200, 125) goes to (-300, 275). The conversion to QRectF
    // keeps the centre exact, where QRect would round it to 499 and 399.
    const QPointF offset = area.center() - QRectF(image.rect()).center();
    return {{"name", name}, {"translation", QJsonArray{offset.x(), -offset.y(), 0}}, {"extras", extras}};
}

QByteArray finishPicture(Writer& writer, const QString& name, const QImage& image)
{
    const QJsonObject picture{{"image", writer.addImage(image)}, {"size", toJson(image.size())}};
    return writer.finish(name, {{"picture", picture}});
}

} // namespace

QByteArray encoded(const QImage& image, const char* format)
{
    QBuffer buffer;
    // For a PNG, which is lossless, the number only trades size against speed. A failure ends the
    // program, so callers need not check for empty bytes.
    if (!image.save(&buffer, format, qstrcmp(format, "JPEG") == 0 ? 93 : 60))
        qFatal("Cannot encode a picture as %s", format);
    return buffer.data();
}

QByteArray trophyBundle(const QString& name, const Model& model)
{
    Writer writer;
    for (const Part& part : model.parts)
        writer.addChild(part);
    for (const Engraving& engraving : model.engravings)
        writer.addChild(nodeOf(engraving));
    return writer.finish(name, {{"collider", "box"}});
}

QByteArray backgroundBundle(const QString& name, const QImage& image)
{
    // The picture covers the unit square; beyond it, its edges stretch to fill wide windows.
    constexpr float reach = 2;
    Mesh wall =
        surface(1, 1, [](int row, int column) { return QVector3D(2 * column - 1, 1 - 2 * row, 0) * reach; });
    // Replaces the coordinates from surface(), which would stretch the picture over the whole
    // wall. Here x from -0.5 to 0.5 gives u from 0 to 1, while the wall's edges at -2 and 2 give
    // -1.5 and 2.5.
    for (Vertex& vertex : wall.vertices)
        vertex.uv = {0.5f + vertex.position.x(), 0.5f - vertex.position.y()};

    Writer writer;
    writer.addChild(Part{wall, {.name = "Wall", .texture = image, .unlit = true}});
    return writer.finish(name, {});
}

QByteArray pictureBundle(const QString& name, const QImage& image, const QStringList& places,
                         const QRectF& area)
{
    Writer writer;
    const QJsonObject emptyPlace{{"hidden", true}, {"picture", QJsonObject{{"size", toJson(area.size())}}}};
    // The places share one area and so lie on top of each other, told apart by name.
    for (const QString& place : places)
        writer.addChild(overlay(place, image, area, emptyPlace));
    return finishPicture(writer, name, image);
}

QByteArray captionedBundle(const QString& name, const QImage& image, const QList<Caption>& captions)
{
    Writer writer;
    for (const Caption& caption : captions) {
        const QJsonObject text{{"box", toJson(caption.area.size())},
                               {"size", caption.size},
                               {"color", caption.color.name()},
                               {"align", "left"},
                               {"bold", caption.bold}};
        writer.addChild(overlay(caption.key, image, caption.area, {{"text", text}}));
    }
    return finishPicture(writer, name, image);
}

} // namespace velk::assets
