/*
 * Checks how a ring of three cards places, turns and glides them, and how the card's size,
 * engraving and field of view fit that layout. The static place and share calculations are tested
 * on their own first. The fixture then puts cards into slots, turns the ring and advances it by
 * frame times, as a screen would. A turn changes slots and targets at once, while positions change
 * only when the ring glides.
 */
#include "collection/carrousel/CardRing.h"
#include "collection/carrousel/TrophyCard.h"
#include "support/Support.h"

#include <QPointer>

namespace velk {
namespace {

using world::Node;
using Slot = CardRing::Slot;

// Largest distance between two points that still counts as equal; it is measured on the whole
// vector, not per axis.
constexpr float near = 1e-4f;

void expectNear(QVector3D actual, QVector3D expected)
{
    EXPECT_LT(actual.distanceToPoint(expected), near) << actual.x() << " " << actual.y() << " " << actual.z();
}

TEST(CardRing, TheCentreIsTheViewDirectionAndTheSidesFollowTheCamera)
{
    world::Camera camera;
    camera.setPosition({});
    expectNear(CardRing::placeOf(Slot::Centre, camera), {0, 0, 1});
    expectNear(CardRing::placeOf(Slot::Left, camera), {-0.35f, -0.05f, 2.1f});
    expectNear(CardRing::placeOf(Slot::Right, camera), {0.35f, -0.05f, 2.1f});

    // The centre is a direction taken as a point, so it ignores where the camera stands.
    camera.setPosition({1, 2, 3});
    // The quarter turn moves the centre with the view direction but leaves the side offset
    // unrotated: (1, 2, 3) + (0.35, -0.05, 2.1) gives (1.35, 1.95, 5.1).
    camera.turnLocally(world::upAxis, 90);
    expectNear(CardRing::placeOf(Slot::Centre, camera), camera.forward());
    expectNear(CardRing::placeOf(Slot::Right, camera), QVector3D(1.35f, 1.95f, 5.1f));
}

TEST(CardRing, AGlideCoversItsFactorTimesTheFrameTimeWithinTheWholeWay)
{
    struct Case {
        float factor, frameTime, share;
    };
    // The product is kept between 0 and 1: 10 * 0.25 = 2.5 becomes 1, so a slow frame can't carry
    // a card past its target, and a negative frame time gives 0 rather than a step backwards.
    for (const Case& glide :
         {Case{3, 0.02f, 0.06f}, Case{10, 0.05f, 0.5f}, Case{10, 0.25f, 1}, Case{3, -1, 0}})
        EXPECT_FLOAT_EQ(CardRing::share(glide.factor, glide.frameTime), glide.share);
}

class Ring : public testing::Test {
protected:
    Ring() { camera.setPosition({}); }

    // The ring takes ownership of the card, so the caller gets a QPointer, which turns null when
    // the card is destroyed and lets a test see which card the ring dropped.
    QPointer<Node> put(Slot slot)
    {
        auto card = std::make_unique<Node>();
        QPointer<Node> watched = card.get();
        ring.put(slot, std::move(card), camera);
        return watched;
    }

    world::Camera camera;
    CardRing ring;
};

TEST_F(Ring, ATurnLeftDropsTheLeftCardAndSendsTheOthersOneSlotLeft)
{
    const QPointer<Node> left = put(Slot::Left), centre = put(Slot::Centre), right = put(Slot::Right);
    EXPECT_FALSE(ring.isMoving());

    ring.turnLeft(camera);
    // A null QPointer proves that the dropped card was destroyed, not merely taken out of its
    // slot.
    EXPECT_FALSE(left);
    EXPECT_EQ(ring.card(Slot::Left), centre);
    EXPECT_EQ(ring.card(Slot::Centre), right);
    // The turn leaves the entering side empty; filling it with a new card is up to the caller.
    EXPECT_EQ(ring.card(Slot::Right), nullptr);
    // Targets already belong to the new slots here, although no card has moved yet.
    expectNear(ring.wanted(Slot::Left), CardRing::placeOf(Slot::Left, camera));
    expectNear(ring.wanted(Slot::Centre), CardRing::placeOf(Slot::Centre, camera));
    EXPECT_TRUE(ring.isMoving());

    // They start from where they stood, and a new card is put in place at once.
    expectNear(right->position(), CardRing::placeOf(Slot::Right, camera));
    const QPointer<Node> coming = put(Slot::Right);
    expectNear(coming->position(), CardRing::placeOf(Slot::Right, camera));

    // A factor of 3 over 0.1 s covers 0.3 of the way. From (0.35, -0.05, 2.1) towards (0, 0, 1),
    // the card reaches (0.245, -0.035, 1.77).
    ring.glide(0.1f);
    const QVector3D from = CardRing::placeOf(Slot::Right, camera),
                    to = CardRing::placeOf(Slot::Centre, camera);
    expectNear(right->position(), from + (to - from) * 0.3f);
}

TEST_F(Ring, ATurnRightMirrorsItAndTheCardsComeToRest)
{
    const QPointer<Node> left = put(Slot::Left), centre = put(Slot::Centre), right = put(Slot::Right);
    ring.turnRight(camera);
    EXPECT_FALSE(right);
    EXPECT_EQ(ring.card(Slot::Right), centre);
    EXPECT_EQ(ring.card(Slot::Centre), left);
    EXPECT_EQ(ring.card(Slot::Left), nullptr);

    int frames = 0;
    // The limit turns a ring that never comes to rest into a failed check instead of a test that
    // hangs.
    for (; ring.isMoving() && frames < 1000; ++frames)
        ring.glide(1 / 60.0f);
    EXPECT_LT(frames, 1000) << "a still ring would draw frames for ever";
    expectNear(left->position(), CardRing::placeOf(Slot::Centre, camera));
    expectNear(centre->position(), CardRing::placeOf(Slot::Right, camera));
}

TEST(CardRing, TheViewShowsTheCentreCardAndBothSideCardsWhole)
{
    // Runs from a tall, narrow view to a wide one, because the side that limits what fits changes
    // with the aspect.
    for (const float aspect : {0.5f, 0.75f, 1.0f, 1.6f}) {
        world::Camera camera;
        camera.setPosition({});
        camera.setAspect(aspect);
        camera.setFieldOfView(fieldOfViewFor(cardSize(), aspect));
        // The view's corner at distance 1, where the centre card stands; half the card's height
        // must fit below it.
        const QVector3D corner = camera.pointAt({1, 1}, 1);
        EXPECT_GE(corner.y(), cardSize().height() / 2) << aspect;
        // The side card's centre lies 0.35 to the side at depth 2.1, so the view's edge at that
        // depth must reach at least half a card width further.
        const QVector3D sideCorner = camera.pointAt({1, 0.5}, 2.1f);
        EXPECT_GE(sideCorner.x(), 0.35f + cardSize().width() / 2) << aspect;
    }
}

TEST(CardRing, OnlyACardWithExactlyTwoTextsIsEngraved)
{
    // Builds a card whose children each carry an empty text, so that an engraving shows as a
    // changed value.
    const auto withTexts = [](int count) {
        auto card = std::make_unique<Node>();
        for (int index = 0; index < count; ++index)
            card->add(std::make_unique<Node>()).setText({});
        return card;
    };
    const auto two = withTexts(2), three = withTexts(3);
    engraveCard(*two, "Camille Laurent", "1ère place");
    engraveCard(*three, "Camille Laurent", "1ère place");
    EXPECT_EQ(two->childNodes()[0]->text()->value, "Camille Laurent");
    EXPECT_EQ(two->childNodes()[1]->text()->value, "1ère place");
    // With three texts there is no telling which two are meant, so the card must be left as it
    // was.
    EXPECT_EQ(three->childNodes()[0]->text()->value, "");
}

} // namespace
} // namespace velk
