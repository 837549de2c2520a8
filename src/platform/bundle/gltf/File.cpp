#include "platform/bundle/gltf/File.h"

#include <QtEndian>

#include <nlohmann/json.hpp>

namespace velk::bundle::gltf {

namespace {

constexpr qint64 largestFile = 64 << 20;
constexpr qint64 largestDescription = 8 << 20;
constexpr int deepestJson = 32;
constexpr qint64 descriptionStart = 20;
constexpr qint64 chunkHeaderSize = 8;

/// Checks the chunks' lengths, and gives the JSON one.
QByteArrayView descriptionOf(const QByteArray& bytes)
{
    const auto word = [&](qint64 offset) -> qint64 {
        require(offset + 4 <= bytes.size(), "the file is cut short");
        return qFromLittleEndian<quint32>(bytes.constData() + offset);
    };
    require(bytes.size() <= largestFile, "the file is too large");
    require(bytes.startsWith("glTF") && word(4) == 2, "not a glTF 2 binary");
    const qint64 length = word(8);
    const qint64 end = descriptionStart + word(12);
    require(length <= bytes.size() && end <= length, "the file is cut short");
    require(end == length || end + chunkHeaderSize + word(end) <= length, "the data chunk is cut short");
    require(word(12) <= largestDescription, "the description is too large");
    return QByteArrayView(bytes).sliced(descriptionStart, word(12));
}

/// tinygltf would open the files that a description names, and recurse as deep as it nests.
void screen(QByteArrayView description)
{
    using Json = nlohmann::json;
    const Json json = Json::parse(description.begin(), description.end(), [](int depth, auto, const Json&) {
        require(depth <= deepestJson, "the description nests too deeply");
        return true;
    });
    for (const char* list : {"buffers", "images"}) {
        for (const Json& item : json.value(list, Json::array()))
            require(!item.contains("uri"), "the file links to data outside it");
    }
    require(json.value("buffers", Json::array()).size() <= 1, "the file has several buffers");
    for (const Json& extension : json.value("extensionsRequired", Json::array()))
        require(extension == "KHR_materials_unlit", "the file requires an unknown extension");
}

} // namespace

void require(bool condition, const char* otherwise)
{
    if (!condition)
        throw std::runtime_error(otherwise);
}

float checked(double number)
{
    require(std::abs(number) <= 1e7, "a number is out of range");
    return static_cast<float>(number);
}

void Budget::spend(size_t amount)
{
    require(amount <= m_left, m_whenSpent);
    m_left -= amount;
}

tinygltf::Model parse(const QByteArray& bytes)
{
    screen(descriptionOf(bytes));

    tinygltf::TinyGLTF parser;
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::Model file;
    std::string error;
    std::string warning;
    const bool parsed = parser.LoadBinaryFromMemory(
        &file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
    require(parsed, error.empty() ? "the description is malformed" : error.c_str());
    return file;
}

std::span<const unsigned char> bytesOfView(const tinygltf::Model& file, int view)
{
    const tinygltf::BufferView& range = at(file.bufferViews, view);
    const std::span buffer(at(file.buffers, range.buffer).data);
    require(range.byteOffset <= buffer.size() && range.byteLength <= buffer.size() - range.byteOffset,
            "a buffer view leaves its buffer");
    return buffer.subspan(range.byteOffset, range.byteLength);
}

} // namespace velk::bundle::gltf
