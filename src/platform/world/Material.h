#pragma once

#include <QColor>
#include <QImage>

namespace velk::world {

/// How a surface looks. Colours are sRGB; a null image is no map.
struct Material {
    enum class Alpha { Opaque, Cutout, Blend };
    enum class Wrap { Clamp, Repeat, Mirror };
    /// How the maps go on beyond their edges, across and down.
    struct Tiling {
        Wrap across = Wrap::Clamp;
        Wrap down = Wrap::Clamp;

        auto operator<=>(const Tiling&) const = default;
    };
    enum class MetalMap {
        RoughnessGreenMetalBlue, ///< Multiplies `roughness` and `metallic`, as in glTF.
        MetalRedGlossAlpha,      ///< Replaces them.
    };

    QColor color = Qt::white; ///< Multiplies `texture`.
    QImage texture;
    /// What an opaque surface shows where `texture` is transparent; `color` shows through it in turn.
    QColor underlay = Qt::transparent;
    QImage normalMap; ///< Green points up.
    float normalScale = 1;
    QImage metalMap;
    MetalMap metalMapLayout = MetalMap::RoughnessGreenMetalBlue;
    float metallic = 0;
    float roughness = 0.5f; ///< 1 minus smoothness.
    QColor emission = Qt::black;
    QImage emissionMap; ///< Multiplies `emission`.
    Alpha alpha = Alpha::Opaque;
    float alphaCutoff = 0.5f;
    bool lit = true;
    bool doubleSided = false;
    Tiling tiling;

    /// Shows `image` as it is, whatever the light.
    static Material picture(const QImage& image, Alpha alpha = Alpha::Blend)
    {
        return {.texture = image, .alpha = alpha, .lit = false};
    }
};

} // namespace velk::world
