#pragma once

#include "platform/world/Node.h"

namespace velk {

/// A turning decoration.
struct Earth {
    /// Call once a frame. Away from the origin, the object also tumbles.
    void turn(world::Node& object) const
    {
        const QVector3D place = object.position();
        object.setLocalRotation(object.localRotation() * world::fromEuler({place.x(), Speed, place.z()}));
    }

    float Speed = 1; ///< Degrees a frame.
};

} // namespace velk
