/*
 * Turns the bytes of a binary glTF into a tinygltf model and hands out checked ranges of it.
 * parse() first checks the container's lengths, then parses the JSON by itself to refuse what
 * tinygltf must not act on, and only then lets tinygltf read the whole. The spans given out
 * afterwards point into the model, so it must stay alive and unchanged while they are used.
 */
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
    // Lengths are widened to 64 bits, so that sums of them cannot wrap.
    const auto word = [&](qint64 offset) -> qint64 {
        require(offset + 4 <= bytes.size(), "the file is cut short");
        return qFromLittleEndian<quint32>(bytes.constData() + offset);
    };
    require(bytes.size() <= largestFile, "the file is too large");
    require(bytes.startsWith("glTF") && word(4) == 2, "not a glTF 2 binary");
    const qint64 length = word(8);
    // The JSON starts after a file header of 12 bytes and a chunk header of 8.
    const qint64 end = descriptionStart + word(12);
    require(length <= bytes.size() && end <= length, "the file is cut short");
    // With a length of 100 and 40 bytes of JSON, end is 60, and a data chunk may hold up to 100 -
    // 60 - 8 = 32 bytes.
    require(end == length || end + chunkHeaderSize + word(end) <= length, "the data chunk is cut short");
    require(word(12) <= largestDescription, "the description is too large");
    return QByteArrayView(bytes).sliced(descriptionStart, word(12));
}

using Json = nlohmann::json;

/// How many bytes the base64 data URI of one of those kinds holds, when it is one that tinygltf reads alike.
std::optional<qint64> sizeOfData(const Json& uri, std::initializer_list<std::string_view> kinds)
{
    const std::string_view text = uri.is_string() ? std::string_view(uri.get_ref<const std::string&>()) : "";
    const auto kind = std::ranges::find_if(kinds, [&](std::string_view known) {
        return text.starts_with("data:") && text.substr(5).starts_with(known) &&
               text.substr(5 + known.size()).starts_with(";base64,");
    });
    if (kind == kinds.end())
        return {};
    std::string_view data = text.substr(5 + kind->size() + 8);
    const qint64 padding = data.ends_with("==") ? 2 : data.ends_with('=') ? 1 : 0;
    data.remove_suffix(padding);
    const bool base64 =
        std::ranges::all_of(data, [](char c) { return std::isalnum(uchar(c)) || c == '+' || c == '/'; });
    if (!base64 || (data.size() + padding) % 4 != 0)
        return {};
    // Eight characters ending in "==" hold 8 / 4 * 3 - 2 = 4 bytes.
    return qint64(data.size() + padding) / 4 * 3 - padding;
}

/// tinygltf would open the files that a description names, and recurse as deep as it nests. Data inside
/// the description, as base64 data URIs, is read by it, once its size is known to be the one declared.
void screen(QByteArrayView description)
{
    // The callback throws during the parse, which ends it at the first level that is too deep.
    const Json json = Json::parse(description.begin(), description.end(), [](int depth, auto, const Json&) {
        require(depth <= deepestJson, "the description nests too deeply");
        return true;
    });
    int inChunk = 0;
    for (const Json& buffer : json.value("buffers", Json::array())) {
        inChunk += !buffer.contains("uri");
        if (!buffer.contains("uri"))
            continue;
        const auto size = sizeOfData(buffer["uri"], {"application/octet-stream", "application/gltf-buffer"});
        require(size.has_value(), "the file links to data outside it");
        // A missing byteLength becomes null, which equals no number.
        require(buffer.value("byteLength", Json()) == *size,
                "a buffer holds other than the bytes it declares");
    }
    for (const Json& image : json.value("images", Json::array())) {
        // An empty optional is less than any number, so a URI that sizeOfData() turns down fails
        // here just as an image of no bytes does.
        if (image.contains("uri"))
            require(sizeOfData(image["uri"], {"image/png", "image/jpeg"}) > 0,
                    "the file links to data outside it");
    }
    // tinygltf would give each buffer without a URI a copy of the binary chunk.
    require(inChunk <= 1, "several buffers take the file's binary chunk");
    // MaterialReader honours this one extension; a file that requires another could not be shown
    // as it means to be.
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
    // A NaN fails every such comparison, so it is refused along with the infinities.
    require(std::abs(number) <= 1e7, "a number is out of range");
    return static_cast<float>(number);
}

void Budget::spend(size_t amount)
{
    // Tested before subtracting, as the unsigned rest would wrap.
    require(amount <= m_left, m_whenSpent);
    m_left -= amount;
}

tinygltf::Model parse(const QByteArray& bytes)
{
    screen(descriptionOf(bytes));

    tinygltf::TinyGLTF parser;
    // Only an image of a data URI keeps its bytes, which have nowhere else to be.
    parser.SetImageLoader(
        [](tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
           int size, void*) {
            // An image in a buffer view is left there, where bytesOfImage() finds it.
            if (image->bufferView == -1)
                image->image.assign(bytes, bytes + size);
            return true;
        },
        nullptr);
    tinygltf::Model file;
    std::string error;
    std::string warning;
    const bool parsed = parser.LoadBinaryFromMemory(
        &file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
    // The exception copies the text, so it outlives the local string.
    require(parsed, error.empty() ? "the description is malformed" : error.c_str());
    return file;
}

std::span<const unsigned char> bytesOfView(const tinygltf::Model& file, int view)
{
    const tinygltf::BufferView& range = at(file.bufferViews, view);
    const std::span buffer(at(file.buffers, range.buffer).data);
    // The offset is tested first, so that the subtraction cannot wrap; a sum of offset and length
    // could.
    require(range.byteOffset <= buffer.size() && range.byteLength <= buffer.size() - range.byteOffset,
            "a buffer view leaves its buffer");
    return buffer.subspan(range.byteOffset, range.byteLength);
}

std::span<const unsigned char> bytesOfImage(const tinygltf::Model& file, int image)
{
    const tinygltf::Image& source = at(file.images, image);
    return source.bufferView == -1 ? std::span(source.image) : bytesOfView(file, source.bufferView);
}

} // namespace velk::bundle::gltf
