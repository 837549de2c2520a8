/*
 * Assembles the cup, the star award and the faces of the seasons' shield from the shapes and
 * fittings. The cup and the star begin with a whole plinth, which is two front halves with one
 * turned round; a season face uses a single half. Further parts are added in the same units, and
 * normalised() comes last, because the heights given here count from the top of the plinth. Parts
 * that share a material name merge on the way.
 */
#include "trophies/Awards.h"

#include "art/Graphics.h"
#include "model/Shapes.h"
#include "trophies/Fittings.h"

#include <algorithm>
#include <cmath>

// An award stands on y = 0, the top of its plinth.
namespace velk::assets {
namespace {

// The numbers are shares of the plate's height, not lengths: 2 and 2 give each line half.
const std::vector<Line> winnerLines{{"prenom_nom", 2}, {resultLine, 2}};
const std::vector<Line> eventLines{{"evenement", 1.5f}, {"epreuve_sousepreuve", 1.1f}, {"equipe"}, {"date"}};

/// The front half of a stone plinth with its plate.
Model halfPlinth(float depth, const std::vector<Line>& lines, const Material& metal, const QColor& plateColor)
{
    // The profiles below go down from y = 0, with x as the distance outside this outline.
    const Outline outline = roundedRectangle(1.7f, depth, 0.1f);
    const Profile stone{{-0.04f, 0},     {0, -0.04f},     {0, -0.84f},
                        {0.09f, -0.86f}, {0.11f, -0.88f}, {0.11f, -0.98f}};
    const Profile moulding{{0, -0.79f}, {0.03f, -0.8f}, {0.05f, -0.82f}, {0.06f, -0.86f}};
    Model model;
    model.add(upright(slab(stone, outline)).frontHalf(), {"Stone", 0x1d1d23, 0, 0.25f});
    // Turned the other way from upright(), so it faces down and closes the stone at y = -0.98, as
    // wide as its foot.
    model.add(slab({{0.11f, 0.98f}}, outline).rotated(90, xAxis).frontHalf(), {"Felt", 0x17352a, 0, 1});
    model.add(upright(slab(moulding, outline)).frontHalf(), metal);
    model.add(
        plate(lines, {1.42, 0.58}, 0.04f, metal, enamel(plateColor)).moved({0, -0.41f, depth / 2 - 0.02f}));
    return model;
}

Model plinth(const Material& metal, const QColor& plateColor)
{
    Model model = halfPlinth(1.15f, winnerLines, metal, plateColor);
    // Both halves need the same depth and outline to meet. The turn also marks the second set of
    // engravings as being on the back.
    model.add(halfPlinth(1.15f, eventLines, metal, plateColor).turned());
    return model;
}

Mesh turnedPiece(const Profile& profile, int sides = 48)
{
    return upright(lathe(profile, circle(sides), 42));
}

/// A trumpet foot with a knop, 0.7 high.
Mesh stem()
{
    Profile profile = spline({{0.2f, 0.72f},
                              {0.1f, 0.62f},
                              {0.1f, 0.55f},
                              {0.17f, 0.48f},
                              {0.09f, 0.4f},
                              {0.13f, 0.25f},
                              {0.28f, 0.14f},
                              {0.42f, 0.1f}},
                             3);
    // Added after the spline, so that the edges of the foot are not smoothed. The point put in
    // front closes the top.
    profile.insert(profile.end(), {{0.42f, 0.07f}, {0.47f, 0.06f}, {0.49f, 0.035f}, {0.49f, 0}});
    profile.insert(profile.begin(), {0, 0.72f});
    return turnedPiece(profile, 36);
}

/// Lays a relief on a bowl whose radius grows with the height.
Mesh wrapped(Mesh relief, const Profile& wall)
{
    for (Vertex& vertex : relief.vertices) {
        const QVector3D point = vertex.position;
        // The wall must run from top to bottom, and the whole relief must lie strictly within its
        // height, since both a lower point and one before it are needed.
        const auto below = std::ranges::find_if(wall, [&](QVector2D p) { return p.y() < point.y(); });
        const QVector2D above = *std::prev(below);
        const float radius =
            std::lerp(below->x(), above.x(), (point.y() - below->y()) / (above.y() - below->y()));
        // Shifts each vertex to the bowl and keeps its x: at radius 0.7 and x = 0.35 the sine is
        // 0.5 and z grows by 0.61. The relief must be narrower than the bowl.
        const float sine = point.x() / radius, cosine = std::sqrt(1 - sine * sine);
        vertex.position.setZ(point.z() + radius * cosine);
        const QVector3D normal = vertex.normal;
        // The normal turns about the vertical by the same angle, so that the light follows the
        // curve.
        vertex.normal = {normal.x() * cosine + normal.z() * sine, normal.y(),
                         normal.z() * cosine - normal.x() * sine};
    }
    return relief;
}

Outline shieldOutline()
{
    // The right half from the foot up to the shoulder. The crest is a spline of its own, which
    // leaves a sharp corner where they meet; that shared point is added once.
    Outline outline = spline({{0, -1.15f}, {0.55f, -0.75f}, {0.88f, -0.1f}, {0.92f, 0.8f}}, 6);
    const Outline crest = spline({{0.92f, 0.8f}, {0.45f, 0.85f}, {0, 1.05f}}, 4);
    outline.insert(outline.end(), crest.begin() + 1, crest.end());
    // Mirrors the right half from top to foot and so keeps the order counter-clockwise. The first
    // and last points lie on the axis and are left out, or they would appear twice.
    for (int i = int(outline.size()) - 2; i > 0; --i)
        outline.push_back(outline[i] * QVector2D(-1, 1));
    return outline;
}

Model seasonFace(Icon icon, const QColor& color, const std::vector<Line>& lines)
{
    const QVector3D centre(0, 1.5f, 0);
    const Profile frame{{-0.01f, 0.06f}, {0.01f, 0.12f}, {0.045f, 0.14f},
                        {0.08f, 0.12f},  {0.11f, 0.07f}, {0.11f, 0}};
    // The rim at 0.08 lies just below the frame, which is 0.09 high there, so the frame covers the
    // edge of the emblem.
    const Profile dome{{0, 0.15f}, {0.35f, 0.142f}, {0.7f, 0.118f}, {1, 0.08f}};
    Model model = halfPlinth(0.9f, lines, gold(), color.darker(330));
    // Shortened to reach 0.43, above the foot of the shield at 0.35, so that the two join.
    model.add(stem().scaled({0.8f, 0.6f, 0.8f}).frontHalf(), gold());
    model.add(slab(frame, shieldOutline()).moved(centre), gold());
    model.add(lathe(dome, shieldOutline()).mapped().moved(centre),
              {.name = "Emblem" + color.name().mid(1), .roughness = 0.3f, .texture = emblem(icon, color)});
    // The faces share their outline and plinth, so each is scaled alike and any two fit back to
    // back.
    return model.normalised();
}

} // namespace

Model cup(const Material& metal, const QColor& plateColor)
{
    // Listed from top to bottom, as wrapped() requires.
    const Profile wall =
        spline({{0.8f, 2.2f}, {0.73f, 2}, {0.71f, 1.6f}, {0.62f, 1.15f}, {0.4f, 0.83f}, {0.14f, 0.7f}}, 4);
    // Runs from the centre outwards, so the surface faces up into the cup. The hoop at 2.2 covers
    // the gap between its rim at 0.77 and the wall at 0.8.
    const Profile hollow = spline({{0, 0.9f}, {0.5f, 1.2f}, {0.66f, 1.8f}, {0.77f, 2.2f}}, 3);
    // Both ends lie inside the wall, which hides where the wire stops.
    const auto handle = spline({{0.68f, 1.86f},
                                {0.9f, 2.04f},
                                {1.14f, 1.98f},
                                {1.2f, 1.68f},
                                {1.02f, 1.32f},
                                {0.74f, 1.12f},
                                {0.5f, 1.04f}},
                               5);
    Mesh badge = laurel(0.34f, 0.17f, -84, 48);
    badge += facetedStar(0.22f, 0.07f);

    Model model = plinth(metal, plateColor);
    model.add(stem(), metal);
    model.add(turnedPiece(wall), metal);
    model.add(turnedPiece(hollow), satin(metal));
    model.add(upright(hoop(0.79f, 0.038f)).moved({0, 2.2f, 0}), metal);
    model.add(upright(hoop(0.725f, 0.018f)).moved({0, 1.98f, 0}), metal);
    model.add(wire(handle, 0.07f, 0.04f).paired(), metal);

    // The rings in between look needless on a flat disc, but wrapped() moves vertices only:
    // without them the disc would not follow the bowl.
    const Mesh ground = lathe({{0, 0.012f}, {0.15f, 0.012f}, {0.3f, 0.012f}, {0.44f, 0.012f}}, circle(36));
    badge += hoop(0.45f, 0.018f, 36);
    const auto onBowl = [&](const Mesh& mesh) {
        return wrapped(mesh.scaled({0.88f, 0.88f, 1}).moved({0, 1.5f, 0}), wall).bothSides();
    };
    model.add(onBowl(ground), enamel(plateColor));
    // Lifted above the enamel, whose face is at 0.012.
    model.add(onBowl(badge.moved({0, 0, 0.018f})), metal);
    return model.normalised();
}

Model starAward(const Material& metal, const QColor& plateColor)
{
    const QVector3D centre(0, 1.55f, 0);
    Model model = plinth(metal, plateColor);
    model.add(stem().scaled({1, 0.85f, 1}), metal);
    model.add(facetedStar(0.86f, 0.26f).bothSides().moved(centre), metal);
    model.add(laurel(0.95f, 0.42f, -88, 42).bothSides().moved(centre), metal);
    // Joins the stem, which ends at 0.61, to the star, whose lower notch is at 1.17.
    model.add(wire({{0, 0.55f}, {0, 1.3f}}, 0.06f, 0.035f), metal);
    // 36 degrees is half the step between two tips, so the silver tips stand in the notches of the
    // large star.
    model.add(facetedStar(0.62f, 0.08f).rotated(36, zAxis).bothSides().moved(centre), silver());
    return model.normalised();
}

std::vector<Model> seasonFaces()
{
    // The two sets of lines alternate, so two neighbours in the list carry both between them.
    return {seasonFace(Icon::Flower, 0x1f8a5b, winnerLines), seasonFace(Icon::Sun, 0x1478c8, eventLines),
            seasonFace(Icon::Leaf, 0xb4441c, winnerLines), seasonFace(Icon::Snowflake, 0x4a48a8, eventLines)};
}

} // namespace velk::assets
