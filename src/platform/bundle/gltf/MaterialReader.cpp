/*
 * Turns glTF materials into the world's own, with their textures decoded. material() follows each
 * texture index to its image; image() decodes that once, keeps it under its index and counts its
 * pixels against a limit for the whole file. Numbers are checked on the way, and colour and
 * surface factors are clamped to between 0 and 1.
 */
#include "platform/bundle/gltf/MaterialReader.h"

#include "platform/device/PictureDecoder.h"

namespace velk::bundle::gltf {

namespace {

constexpr int longestSide = 4096;

float fraction(double number)
{
    // clamp() would let a NaN through, so checked() goes first.
    return std::clamp(checked(number), 0.0f, 1.0f);
}

QColor fromLinear(const std::vector<double>& factors)
{
    if (factors.size() < 3)
        return Qt::black;
    const auto encode = [](double factor) {
        const float linear = fraction(factor);
        // The sRGB curve: a linear 0.5 becomes 1.055 * 0.5^(1 / 2.4) - 0.055 = 0.735. The outer
        // fraction() trims what rounding may add beyond 1.
        return fraction(linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055);
    };
    // Alpha has no such curve and is passed on as it is.
    return QColor::fromRgbF(encode(factors[0]), encode(factors[1]), encode(factors[2]),
                            factors.size() > 3 ? fraction(factors[3]) : 1);
}

world::Material::Wrap wrapOf(int mode)
{
    using enum world::Material::Wrap;
    return mode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE     ? Clamp
           : mode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? Mirror
                                                           : Repeat;
}

world::Material::Alpha alphaOf(const std::string& mode)
{
    using enum world::Material::Alpha;
    return mode == "BLEND" ? Blend : mode == "MASK" ? Cutout : Opaque;
}

} // namespace

world::Material MaterialReader::material(int index)
{
    if (index == -1)
        return {.color = Qt::lightGray};
    const tinygltf::Material& source = at(m_file.materials, index);
    const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
    // The maps share one tiling, that of the first texture present in the order base colour,
    // metal, normal, emission.
    return {
        .color = fromLinear(pbr.baseColorFactor),
        .texture = texture(pbr.baseColorTexture.index),
        .normalMap = texture(source.normalTexture.index),
        .normalScale = checked(source.normalTexture.scale),
        .metalMap = texture(pbr.metallicRoughnessTexture.index),
        .metallic = fraction(pbr.metallicFactor),
        .roughness = fraction(pbr.roughnessFactor),
        .emission = fromLinear(source.emissiveFactor),
        .emissionMap = texture(source.emissiveTexture.index),
        .alpha = alphaOf(source.alphaMode),
        .alphaCutoff = fraction(source.alphaCutoff),
        .lit = !source.extensions.contains("KHR_materials_unlit"),
        .doubleSided = source.doubleSided,
        .tiling = tiling({pbr.baseColorTexture.index, pbr.metallicRoughnessTexture.index,
                          source.normalTexture.index, source.emissiveTexture.index}),
    };
}

QImage MaterialReader::image(int index)
{
    // A null entry is one not yet decoded. The reference leads into the map, so assigning to it
    // below fills the cache.
    QImage& decoded = m_images[index];
    if (!decoded.isNull())
        return decoded;
    const std::span data = bytesOfImage(m_file, index);
    // Borrows the bytes without a copy; the model keeps them.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()), data.size());
    const QSize size = pictureSize(bytes);
    require(!size.isEmpty(), "an image is neither PNG nor JPEG");
    require(size.width() <= longestSide && size.height() <= longestSide, "an image is too large");
    // Counted before decoding. Three images of 4096 by 4096 take 50,331,648 of the 64,000,000
    // pixels, and a fourth is refused.
    m_pixels.spend(size.width() * size.height());
    QString refusal;
    decoded = decodeStoredPicture(bytes, longestSide, &refusal);
    require(!decoded.isNull(), qPrintable("an image cannot be read: " + refusal));
    return decoded;
}

QImage MaterialReader::texture(int index)
{
    return index == -1 ? QImage() : image(at(m_file.textures, index).source);
}

world::Material::Tiling MaterialReader::tiling(std::initializer_list<int> textures) const
{
    using enum world::Material::Wrap;
    const auto first = std::ranges::find_if(textures, [](int texture) { return texture != -1; });
    if (first == textures.end())
        return {};
    const int sampler = at(m_file.textures, *first).sampler;
    // In glTF, a texture that names no sampler repeats both ways.
    if (sampler == -1)
        return {Repeat, Repeat};
    const tinygltf::Sampler& wrap = at(m_file.samplers, sampler);
    return {wrapOf(wrap.wrapS), wrapOf(wrap.wrapT)};
}

} // namespace velk::bundle::gltf
