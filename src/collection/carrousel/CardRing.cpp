/*
 * Holds three seats, each with a card and the place it is heading for. put stands a card there at
 * once, while a turn only changes owners and targets; glide then closes the gap frame by frame
 * until isMoving turns false.
 */
#include "collection/carrousel/CardRing.h"

namespace velk {
namespace {

constexpr QVector3D sideOffset{0.35f, -0.05f, 2.1f};
/// Below a twentieth of a millimetre on screen, a card has stopped.
constexpr float arrival = 0.0005f;

} // namespace

QVector3D CardRing::placeOf(Slot slot, const world::Camera& camera)
{
    // The centre ignores the camera's position and the sides ignore its rotation, so they line up
    // only for a camera at the origin.
    switch (slot) {
    case Slot::Centre:
        return camera.forward();
    case Slot::Left:
        return camera.position() + sideOffset * QVector3D(-1, 1, 1);
    case Slot::Right:
        return camera.position() + sideOffset;
    }
    Q_UNREACHABLE();
}

float CardRing::share(float factor, float frameTime)
{
    // At factor 3, a frame of 0.016 s covers 0.048 of the way; one of 0.5 s would give 1.5 and is
    // cut to 1, so nothing overshoots.
    return std::clamp(factor * frameTime, 0.0f, 1.0f);
}

void CardRing::put(Slot slot, std::unique_ptr<world::Node> card, const world::Camera& camera)
{
    Seat& target = seat(slot);
    target.card = std::move(card);
    target.wanted = placeOf(slot, camera);
    // A null card empties the slot, but its target is still set.
    if (target.card)
        target.card->setPosition(target.wanted);
}

void CardRing::shift(Slot leaving, Slot freed, const world::Camera& camera)
{
    // The order matters: the first move destroys the leaving card and empties the centre, which
    // the second then fills. Reversed, the centre card would be lost.
    seat(leaving).card = std::move(seat(Slot::Centre).card);
    seat(Slot::Centre).card = std::move(seat(freed).card);
    for (const Slot moved : {leaving, Slot::Centre})
        seat(moved).wanted = placeOf(moved, camera);
}

void CardRing::glide(float frameTime)
{
    for (Seat& moving : m_seats) {
        if (!moving.card || moving.card->position() == moving.wanted)
            continue;
        moving.card->setPosition(glided(moving.card->position(), moving.wanted, share(cardGlide, frameTime)));
    }
}

bool CardRing::isMoving() const
{
    return std::ranges::any_of(
        m_seats, [](const Seat& moving) { return moving.card && moving.card->position() != moving.wanted; });
}

QQuaternion cardRotation(const world::Camera& camera, QVector3D angles)
{
    world::Node card;
    card.setRotation(camera.rotation());
    card.turnLocally(world::rightAxis, angles.x());
    card.turnLocally(world::upAxis, angles.y());
    card.turnLocally(world::forwardAxis, angles.z());
    return card.rotation();
}

float fieldOfViewFor(QSizeF cardSize, float aspect)
{
    constexpr float margin = 1.08f;
    const float sideReach = (sideOffset.x() + float(cardSize.width()) / 2) / sideOffset.z();
    const float halfHeight = std::max(float(cardSize.height()) / 2, sideReach / aspect) * margin;
    // At one unit, half the height is the tangent of half the angle. For a card 0.36 by 0.562 and
    // an aspect of 0.5, the sides decide: 0.252 / 0.5 * 1.08 = 0.545, about 57 degrees.
    return qRadiansToDegrees(2 * std::atan(halfHeight));
}

QVector3D glided(QVector3D from, QVector3D to, float share)
{
    const QVector3D next = from + (to - from) * share;
    return next.distanceToPoint(to) <= arrival ? to : next;
}

} // namespace velk
