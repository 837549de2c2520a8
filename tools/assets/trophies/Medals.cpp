/*
 * Builds medals from parametric parts. A front and a back are modelled separately, both facing +z,
 * and joined turns the back and adds it to the front, so that they meet at z = 0. Each half starts
 * from side, which gives it rim, hanger and ribbon, and then receives its own ground and
 * inscriptions. Whatever lies on a medal is placed relative to the constant field, the level of
 * the enamel.
 */
#include "trophies/Medals.h"

#include "model/Shapes.h"
#include "trophies/Fittings.h"

#include <cmath>

// Lengths are in radii of the medal.
namespace velk::assets {
namespace {

constexpr float field = 0.045f;
constexpr float ribbonFoot = 1.14f, ribbonTop = 1.95f;

float fieldRadius(Rim rim)
{
    return rim == Rim::Round ? 0.88f : 0.8f;
}

/// The front half of the bare medal.
Mesh blank(Rim rim)
{
    // Each outline ends at z = 0, where the other half meets it, and starts below field, so that
    // the ground laid over it hides the inner edge: here the metal starts at 0.87 and the ground
    // reaches 0.88.
    if (rim == Rim::Round) {
        return lathe({{0.87f, field - 0.01f},
                      {0.89f, 0.085f},
                      {0.91f, 0.1f},
                      {0.94f, 0.106f},
                      {0.97f, 0.098f},
                      {0.992f, 0.076f},
                      {1, 0.045f},
                      {1, 0}});
    }
    Mesh mesh = hoop(0.815f, 0.035f, 72).moved({0, 0, 0.06f});
    if (rim == Rim::Sun)
        return mesh +=
               lathe({{0.5f, field - 0.01f}, {0.85f, field - 0.005f}, {1.06f, 0}}, starOutline(24, 0.8f), 2);
    if (rim == Rim::Hexagon)
        return mesh += lathe({{0.7f, 0.03f},
                              {1.02f, 0.04f},
                              {1.05f, 0.085f},
                              {1.09f, 0.085f},
                              {1.14f, 0.03f},
                              {1.14f, 0}},
                             circle(6), 10)
                           .rotated(30, zAxis)
                           .scaled({0.96f, 0.96f, 1});
    return mesh +=
           lathe({{0.8f, 0.03f}, {0.92f, 0.04f}, {0.97f, 0.07f}, {1.01f, 0.06f}, {1.035f, 0.03f}, {1.04f, 0}},
                 scalloped(16, 0.09f), 45);
}

/// The front of a ribbon that is flat at the brooch and gathers into folds at the hanger.
Mesh ribbon()
{
    constexpr int rows = 12, columns = 36;
    return surface(
        rows, columns,
        [](int row, int column) {
            // down runs from 0 at the brooch to 1 at the hanger, across from -1 to 1. Half the
            // width shrinks from 0.56 to 0.32: halfway down, gathered is 0.25 * 0.8 = 0.2, which
            // gives 0.512.
            const float down = float(row) / rows, across = 2.f * column / columns - 1;
            const float gathered = down * down * (0.6f + 0.4f * down);
            // Grows with down, so the cloth has no folds at the top. The cosine makes about three
            // waves across the width, 9.4 being close to three times pi.
            const float folds = 0.022f * down * std::cos(across * 9.4f);
            const float belly = 0.02f + 0.035f * std::sin(down * 2.4f) + folds;
            // The root brings the depth to 0 at both edges, where the turned half of the ribbon
            // joins, and leaves it nearly full elsewhere: at across = 0.5 the factor is still
            // above 0.999.
            return QVector3D(across * (0.56f - 0.24f * gathered), std::lerp(ribbonTop, ribbonFoot, down),
                             belly * std::sqrt(1 - std::pow(std::abs(across), 12.f)));
        },
        80);
}

Mesh bar(float width, float height, float depth, float y)
{
    const Profile edge{
        {-0.035f, depth}, {-0.018f, depth - 0.006f}, {-0.005f, depth - 0.02f}, {0, depth - 0.04f}, {0, 0}};
    return slab(edge, roundedRectangle(width, height, 0.045f)).moved({0, y, 0});
}

/// What the two sides have in common.
Model side(const MedalStyle& style)
{
    Model model;
    model.add(blank(style.rim), style.metal);
    model.add(bar(0.76f, 0.12f, 0.085f, ribbonFoot), style.metal);
    model.add(bar(0.26f, 0.22f, 0.058f, 1.03f), style.metal);
    model.add(bar(1.28f, 0.13f, 0.06f, ribbonTop + 0.03f), style.metal);
    model.add(ribbon(), {.name = "Ribbon", .roughness = 0.85f, .texture = ribbonCloth(style.ribbon)});
    return model;
}

Mesh disc(float radius, float z)
{
    return lathe({{0, z}, {radius, z}});
}

const std::vector<Line> fullLines{{"evenement", 1.9f, 0.64f}, {"epreuve_sousepreuve", 1.4f, 0.9f},
                                  {"prenom_nom", 2.1f},       {"equipe", 1, 0.95f},
                                  {resultLine, 2.2f, 0.72f},  {"date", 0.95f, 0.54f}};
/// With the two of a star front, these make the six texts that the web viewer fills by their order.
const std::vector<Line> briefLines{
    {"epreuve", 1.6f, 0.64f}, {"resultat", 1.6f}, {"date", 1, 0.9f}, {"evenement", 1.4f, 0.62f}};

Model inscribedBack(const MedalStyle& style, const std::vector<Line>& lines = fullLines)
{
    const float radius = fieldRadius(style.rim);
    Model model = side(style);
    model.add(disc(radius, field), enamel(style.enamel));
    // The corners of this box lie 1.19 radii from the centre, outside the field, so the end lines
    // need their width fractions: the first of fullLines reaches 0.9 * 0.64 = 0.576 sideways at
    // 0.78 up, 0.97 radii out.
    model.add(inscription(lines, QSizeF(1.8, 1.56) * radius).moved({0, 0, field}));
    return model;
}

Model portraitBack(const MedalStyle& style)
{
    const QVector3D centre(0, 0.38f, field + 0.01f);
    const std::vector<Line> lines{{"evenement", 1.3f},
                                  {"epreuve_sousepreuve"},
                                  {"equipe", 1, 0.95f},
                                  {resultLine, 2, 0.72f},
                                  {"date", 0.9f, 0.44f}};
    Model model = side(style);
    model.add(disc(fieldRadius(style.rim), field), enamel(style.enamel));
    model.add(disc(0.38f, 0).mapped().moved(centre), {.name = "Photo", .texture = silhouette()});
    model.add(hoop(0.39f, 0.025f).moved(centre), style.metal);
    model.add(inscription(lines, {1.5, 0.7}).moved({0, -0.42f, field}));
    return model;
}

Model starFront(const MedalStyle& style, const Material& ground)
{
    Mesh relief = beads(0.835f, 0.02f, 72);
    relief += laurel(0.67f, 0.25f, -4, 58);
    relief += laurel(0.69f, 0.19f, -86, -66);
    relief += facetedStar(0.4f, 0.13f).moved({0, 0.34f, 0});

    Model model = side(style);
    model.add(sunburst(fieldRadius(style.rim), 48).moved({0, 0, field - 0.008f}), ground);
    model.add(relief.moved({0, 0, field}), style.metal);
    // The corner radius keeps this outline on the narrower field of 0.8: the corner arcs are
    // centred 0.59 from the middle, and 0.19 more makes 0.78.
    model.add(plate({{"prenom_nom", 1.9f}, {"classement", 1, 0.8f}}, {1.36, 0.43}, 0.19f, style.metal,
                    enamel(style.enamel))
                  .moved({0, -0.3f, field}));
    return model;
}

Model stickerFront(const MedalStyle& style)
{
    constexpr float seat = 0.56f;
    Mesh relief = hoop(seat + 0.02f, 0.03f, 72).moved({0, 0, 0.02f});
    relief += style.rim == Rim::Round ? laurel(0.73f, 0.24f, -86, 68) : beads(0.695f, 0.03f, 36);

    Model model = side(style);
    model.add(disc(fieldRadius(style.rim), field), enamel(style.enamel));
    // Enamel, sunburst and sticker are placed at 0.045, 0.048 and 0.07, in that order, so that
    // none is set at the height of another.
    model.add(sunburst(seat, 36).moved({0, 0, field + 0.003f}), satin(style.metal));
    model.add(relief.moved({0, 0, field}), style.metal);
    model.add(disc(seat, field + 0.025f).mapped(),
              {.name = stickerPart, .metallic = 0.1f, .roughness = 0.45f}, true);

    const float brooch = ribbonTop - 0.03f;
    // Larger than the bar from side, which it encloses. The backs add no such brooch, so this one
    // brings both its faces.
    model.add(bar(1.44f, 0.38f, 0.065f, brooch).bothSides(), style.metal);
    model.add(plate({{"prenom_nom", 2}}, {1.3, 0.26}, 0.03f, style.metal, enamel(style.enamel))
                  .moved({0, brooch, 0.03f}));
    return model;
}

Model joined(Model front, const Model& back)
{
    front.add(back.turned());
    return front.normalised();
}

} // namespace

Model starMedal(const MedalStyle& style)
{
    return joined(starFront(style, satin(style.metal)), inscribedBack(style));
}

Model enamelMedal(const MedalStyle& style)
{
    // Three times the brightness, for the sunburst alone: the name plate and the back keep the
    // plain enamel. Black stays black, as the factor multiplies the value.
    Material translucent = enamel(style.enamel.lighter(300));
    translucent.metallic = 0.7f;
    return joined(starFront(style, translucent), inscribedBack(style, briefLines));
}

Model stickerMedal(const MedalStyle& style)
{
    return joined(stickerFront(style), inscribedBack(style));
}

Model portraitMedal(const MedalStyle& style)
{
    return joined(stickerFront(style), portraitBack(style));
}

} // namespace velk::assets
