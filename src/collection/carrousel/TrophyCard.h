#pragma once

#include "platform/world/Camera.h"
#include "platform/world/World.h"
#include "trophy/state/Velkcup.h"

namespace velk {

/// How a card looks.
struct CardInk {
    QColor name;
    QColor place;
    /// The disc that stands for a picture that could not be had, and the cup on it.
    QColor blank;
    QColor blankMark;
};

/// Every card is this wide, whatever its picture's pixels.
constexpr float cardWidth = 0.3f;
/// What a card with a picture of the usual shape, 3 by 5, takes up.
QSizeF cardSize();

/// A flat card in the scene: `picture`, the trophy's carrousel picture with its sticker set in, over two
/// texts that the centre card fills. It faces `camera`, turned by the trophy's rotation setting.
std::unique_ptr<world::Node> makeCard(const Velkcup& trophy, const QImage& picture,
                                      const world::Camera& camera, world::World& world, const CardInk& ink);

/// What a card shows of a trophy whose picture could not be had: a cup on a disc, as the list shows in a row,
/// in a picture of the usual shape.
QImage blankPicture(const CardInk& ink);

/// Writes the participant's name and the place into a card's two texts; a card without exactly two is left
/// as it is.
void engraveCard(world::Node& card, const QString& name, const QString& place);

} // namespace velk
