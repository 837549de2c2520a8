#pragma once

#include "platform/world/World.h"

#include <optional>

/// What is laid on a trophy's surfaces once it is loaded.
namespace velk {

/// Readies the "Photo" plate, where the trophy has one; a null `portrait` keeps the model's picture.
void setPortrait(world::Node& trophy, const QImage& portrait);

/// What is null or absent here is left as it is.
struct StickerLook {
    QImage albedo;
    QImage normal;
    QImage metallic;
    std::optional<QColor> color;
};

/// Dresses and shows the trophy's "standard" surface.
void setSticker(world::Node& trophy, const StickerLook& look);

/// The picture that a trophy known by name wears in place of its own; null for any other.
QImage specialPicture(const QString& name);

/// The few models that are known by name need a texture, or a light, of their own.
void treatSpecialAsset(world::Node& trophy, const QString& name, world::World& world);

} // namespace velk
