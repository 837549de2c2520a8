#pragma once

#include "art/Graphics.h"
#include "model/Model.h"

namespace velk::assets {

/// The child of a medal that takes the sticker.
inline constexpr char stickerPart[] = "standard";

enum class Rim { Round, Sun, Hexagon, Rosette };

struct MedalStyle {
    Material metal;
    QColor enamel;
    QList<Stripe> ribbon;
    Rim rim = Rim::Round;
};

/// A star in a wreath above the winner's name; the whole result is on the back.
Model starMedal(const MedalStyle& style);
/// The same in coloured enamel.
Model enamelMedal(const MedalStyle& style);
/// Has a seat for a sticker, and the name on its brooch.
Model stickerMedal(const MedalStyle& style);
/// A sticker medal with a photo plate on the back.
Model portraitMedal(const MedalStyle& style);

} // namespace velk::assets
