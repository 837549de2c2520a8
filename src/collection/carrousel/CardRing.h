#pragma once

#include "platform/world/Camera.h"

#include <array>

namespace velk {

/// The carrousel's three cards, where they stand and where they glide to. It makes none of them: a card is
/// handed to it, and it owns it from then on.
class CardRing {
public:
    enum class Slot { Left, Centre, Right };

    static constexpr float cameraGlide = 10;
    static constexpr float cardGlide = 3;

    /// The centre lies one unit along the camera's view from the origin; the sides stand back from the
    /// camera.
    static QVector3D placeOf(Slot slot, const world::Camera& camera);
    /// The share of the way that a glide of that factor covers in a frame.
    static float share(float factor, float frameTime);

    world::Node* card(Slot slot) const { return seat(slot).card.get(); }
    QVector3D wanted(Slot slot) const { return seat(slot).wanted; }

    /// Stands `card` in its slot at once, in place of the one that was there.
    void put(Slot slot, std::unique_ptr<world::Node> card, const world::Camera& camera);
    /// Towards the next result: the left card goes, the others move one slot left and the right slot is free.
    void turnLeft(const world::Camera& camera) { shift(Slot::Left, Slot::Right, camera); }
    void turnRight(const world::Camera& camera) { shift(Slot::Right, Slot::Left, camera); }
    void clear() { m_seats = {}; }

    /// Takes each card its share of the way to where it is going.
    void glide(float frameTime);
    bool isMoving() const;

private:
    struct Seat {
        std::unique_ptr<world::Node> card;
        QVector3D wanted;
    };

    Seat& seat(Slot slot) { return m_seats[static_cast<size_t>(slot)]; }
    const Seat& seat(Slot slot) const { return m_seats[static_cast<size_t>(slot)]; }
    void shift(Slot leaving, Slot freed, const world::Camera& camera);

    std::array<Seat, 3> m_seats;
};

/// The rotation of a card that faces the camera, turned by `angles` about its own right, up and forward
/// axes in that order.
QQuaternion cardRotation(const world::Camera& camera, QVector3D angles);

/// The vertical field of view, in degrees, that shows a card `cardSize` big (at one unit) in the centre and
/// the side cards wholly, in a view of that aspect.
float fieldOfViewFor(QSizeF cardSize, float aspect);

/// `from` taken `share` of the way to `to`. The last step lands on `to`, so that a glide ends.
QVector3D glided(QVector3D from, QVector3D to, float share);

} // namespace velk
