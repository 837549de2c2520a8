/*
 * Supplies the materials and the framed plate with its lettering that the awards share. plate()
 * builds a frame and a ground and lays the result of inscription() on top, which holds engravings
 * only and no mesh. The names of the materials matter, since Model::add() merges parts by name.
 */
#include "trophies/Fittings.h"

#include "model/Shapes.h"

namespace velk::assets {

Material gold()
{
    return {"Gold", 0xffd278, 1, 0.22f};
}

Material silver()
{
    return {"Silver", 0xeceff5, 1, 0.2f};
}

Material bronze()
{
    return {"Bronze", 0xeba874, 1, 0.26f};
}

Material satin(Material metal)
{
    // Under the old name the part would merge with the plain metal and lose its finish.
    metal.name += "Satin";
    metal.color = metal.color.darker(118);
    metal.roughness = 0.4f;
    return metal;
}

Material enamel(const QColor& color)
{
    // Two enamels of different colours need different names to stay apart in one model.
    return {"Enamel" + color.name().mid(1), color, 0, 0.35f};
}

Model inscription(const std::vector<Line>& lines, QSizeF size)
{
    const QColor ivory(0xfff8e8), straw(0xf2d9a0);
    float shares = 0;
    for (const Line& line : lines)
        shares += line.height;
    // Shares become lengths: two lines of 2 on a height of 0.53 give a unit of 0.1325 and boxes
    // 0.265 high. The lines must add up to more than zero.
    const float unit = size.height() / shares;

    Model model;
    float top = size.height() / 2;
    for (const Line& line : lines) {
        const QSizeF box(size.width() * line.width, unit * line.height);
        const bool isName = line.name == "prenom_nom";
        Engraving text{.name = line.name,
                       .centre = {0, float(top - box.height() / 2), 0.008f},
                       .box = box,
                       .size = unit * (0.5f + 0.26f * line.height),
                       .color = isName ? ivory : straw,
                       .bold = isName || line.name == "classement" || line.name == "evenement"};
        top -= box.height();
        // The line for the result is stored as hidden, and two visible halves follow in its place.
        // The flag doubles as the test below.
        text.hidden = line.name == resultLine;
        model.engravings.push_back(text);
        if (!text.hidden)
            continue;

        // Either may be empty, so they are stacked: each stays centred without the other.
        text.hidden = false;
        // A box 0.265 high becomes two of 0.1325, with their centres 0.066 above and below the old
        // one. The second step goes down a whole box, as it starts from the upper centre.
        text.box.rheight() /= 2;
        text.size = text.box.height() * 0.8f;
        text.centre += yAxis * text.box.height() / 2;
        text.name = "classement";
        text.bold = true;
        model.engravings.push_back(text);
        text.centre -= yAxis * text.box.height();
        text.name = "resultat";
        text.bold = false;
        model.engravings.push_back(text);
    }
    return model;
}

Model plate(const std::vector<Line>& lines, QSizeF size, float cornerRadius, const Material& metal,
            const Material& ground)
{
    constexpr float face = 0.045f;
    const Outline outline = roundedRectangle(size.width(), size.height(), cornerRadius);
    const Profile frame{{-0.005f, face - 0.01f}, {0.004f, face + 0.012f}, {0.018f, face + 0.018f},
                        {0.032f, face + 0.01f},  {0.04f, face - 0.01f},   {0.04f, 0}};
    Model model;
    model.add(slab(frame, outline), metal);
    // A profile of one point makes a flat sheet without sides. It lies 0.01 in front of the
    // frame's own flat face and hides it.
    model.add(slab({{0, face}}, outline), ground);
    // The margin grows with the corners: a radius of 0.04 takes 0.1 off the width.
    model.add(inscription(lines, size - QSizeF(0.08 + cornerRadius / 2, 0.05)).moved({0, 0, face}));
    return model;
}

} // namespace velk::assets
