#pragma once

#include "platform/world/Camera.h"
#include "platform/world/World.h"

namespace velk {

/// Shows `object` and scales it until it reaches 8 % from the left edge or 63 % of the height, whichever
/// comes first; gives that scale. A model that has no collider is fitted by its bounding box.
QVector3D fitToScreen(world::Node& object, const world::World& world, const world::Camera& camera);

/// The heights, in pixels from the bottom, between which a touch counts as a touch on the trophy.
struct TouchBand {
    int downLimit = 0;
    int upLimit = -1;

    /// Follows the centre column down from `downFrom` and up from `upFrom` for as long as it meets something.
    static TouchBand measure(const world::World& world, const world::Camera& camera, int screenHeight,
                             int downFrom, int upFrom);

    bool contains(float height) const { return height >= downLimit && height <= upLimit; }
};

} // namespace velk
