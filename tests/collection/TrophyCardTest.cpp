/*
 * Builds cards from a trophy, a plain red picture and a turned camera, then inspects the resulting
 * node and its picture's material. Ordinary cards are compared with a trophy placed by the
 * exhibit, and one special name is checked for its own material and texture. The fixture's trophy
 * is shared, so it describes the card made last.
 */
#include "collection/carrousel/TrophyCard.h"
#include "collection/carrousel/CardRing.h"
#include "support/Support.h"
#include "trophy/stage/Decoration.h"
#include "trophy/stage/Exhibit.h"

namespace velk {
namespace {

using world::Node;

class Card : public testing::Test {
protected:
    Card()
    {
        camera.setPosition({});
        // The camera is turned off its starting direction so that a card which ignored the view
        // would get a different rotation from the trophy's.
        camera.turnLocally(world::upAxis, 15);
    }

    // Overwrites the fixture's trophy on each call, with a rotation that differs on every axis so
    // that swapped axes would show.
    std::unique_ptr<Node> make(const QString& name, QSize pixels)
    {
        trophy.Name = name;
        trophy.VRot = {30, 45, 10};
        QImage picture(pixels, QImage::Format_RGBA8888_Premultiplied);
        // A QImage created by size alone holds undefined pixels, hence the fill.
        picture.fill(Qt::red);
        return makeCard(trophy, picture, camera, world, {Qt::white, Qt::yellow});
    }

    // Returns a reference into the card, so the card must outlive its use.
    static const world::Material& pictureOf(const Node& card)
    {
        return card.child(u"Picture")->surfaces().front().material;
    }

    world::World world;
    world::Camera camera;
    Velkcup trophy;
};

TEST_F(Card, StandsAsTheViewerStandsATrophyAndIsAsWideWhateverItsPixels)
{
    // Same proportions at ten times the pixels, so any difference in size would come from the
    // resolution.
    const std::unique_ptr<Node> small = make("medal-gold", {60, 100}),
                                large = make("medal-gold", {600, 1000});
    Node trophyObject;
    Exhibit exhibit;
    // The exhibit gets the same camera and rotation and serves as the reference, which spares the
    // test a hand-computed rotation.
    exhibit.place(trophyObject, {}, camera, trophy.VRot);
    EXPECT_LT((large->rotation() - trophyObject.rotation()).length(), 1e-5f);

    EXPECT_FLOAT_EQ(small->child(u"Picture")->bounds().size().x(), cardWidth);
    EXPECT_FLOAT_EQ(large->child(u"Picture")->bounds().size().x(), cardWidth);
    EXPECT_FALSE(pictureOf(*large).lit);
}

TEST_F(Card, TheCubeIsGlossyLitAndWearsItsOwnTexture)
{
    const std::unique_ptr<Node> cube = make("o-00010001-g01-cubejaune", {600, 1000});
    const world::Material& material = pictureOf(*cube);
    EXPECT_TRUE(material.lit);
    EXPECT_EQ(material.color, QColor(Qt::white));
    EXPECT_FLOAT_EQ(material.metallic, 0.5f);
    EXPECT_FLOAT_EQ(material.roughness, 0.5f);
    // The expected texture is looked up by the name the cube was just made with, so the red
    // picture passed in must not be the one it wears.
    EXPECT_EQ(material.texture, specialPicture(trophy.Name));
}

} // namespace
} // namespace velk
