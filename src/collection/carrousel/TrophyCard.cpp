#include "collection/carrousel/TrophyCard.h"

#include "collection/carrousel/CardRing.h"
#include "trophy/stage/Decoration.h"

#include <QPainter>

namespace velk {
namespace {

using world::Node;

constexpr QSizeF nameBox{0.36, 0.03};
constexpr QSizeF placeBox{0.36, 0.024};
constexpr float lineGap = 0.008f;
constexpr float textsHeight = lineGap + float(nameBox.height() + placeBox.height());

std::unique_ptr<Node> textLine(const QString& name, QSizeF box, const QColor& colour, bool bold)
{
    auto line = std::make_unique<Node>(name);
    line->setText({.box = box, .size = box.height() * 0.85, .color = colour, .bold = bold});
    return line;
}

std::vector<Node*> textsOf(Node& card)
{
    std::vector<Node*> texts = card.subtree();
    std::erase_if(texts, [](const Node* node) { return !node->text(); });
    return texts;
}

/// Glossy and lit, with the special texture in place of its picture.
void dressSpecial(Node& picture, const QString& trophyName, world::World& world)
{
    picture.editMaterials([](world::Material& material) {
        material.lit = true;
        material.alpha = world::Material::Alpha::Cutout;
    });
    treatSpecialAsset(picture, trophyName, world);
}

} // namespace

QSizeF cardSize()
{
    return {nameBox.width(), cardWidth * 5 / 3 + textsHeight};
}

std::unique_ptr<Node> makeCard(const Velkcup& trophy, const QImage& image, const world::Camera& camera,
                               world::World& world, const CardInk& ink)
{
    auto card = std::make_unique<Node>("mycmp");
    world.add(*card);
    card->setRotation(cardRotation(camera, trophy.VRot));

    // The picture and the texts under it are centred together on the card's origin.
    const float height = cardWidth * float(image.height()) / float(image.width());
    const float top = (height + textsHeight) / 2;
    Node& picture = card->add(Node::sprite("Picture", image, image.width() / cardWidth));
    picture.setLocalPosition({0, top - height / 2, 0});
    if (!specialPicture(trophy.Name).isNull())
        dressSpecial(picture, trophy.Name, world);
    Node& name = card->add(textLine("Name", nameBox, ink.name, true));
    name.setLocalPosition({0, top - height - lineGap - float(nameBox.height()) / 2, 0});
    Node& place = card->add(textLine("Place", placeBox, ink.place, false));
    place.setLocalPosition({0, -top + float(placeBox.height()) / 2, 0});
    return card;
}

void engraveCard(Node& card, const QString& name, const QString& place)
{
    const std::vector<Node*> texts = textsOf(card);
    if (texts.size() != 2)
        return;
    // A text is drawn again after each change, which takes a few milliseconds.
    const QString values[] = {name, place};
    for (size_t index = 0; index < texts.size(); ++index) {
        if (texts[index]->text()->value != values[index])
            texts[index]->setTextValue(values[index]);
    }
}

QImage blankPicture(const CardInk& ink)
{
    // Of the usual shape, and as sharp as a picture at the centre.
    QImage picture(300, 500, QImage::Format_RGBA8888_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink.blank);
    // Low on the card, as a medal hangs below its ribbon, and narrow enough to clear the side cards.
    constexpr qreal diameter = 200;
    const QRectF disc((picture.width() - diameter) / 2, picture.height() - diameter - 80, diameter, diameter);
    painter.drawEllipse(disc);
    QFont font("Material Icons");
    font.setPixelSize(int(diameter * 0.55));
    painter.setFont(font);
    painter.setPen(ink.blankMark);
    painter.drawText(disc, Qt::AlignCenter, "emoji_events");
    return picture;
}

} // namespace velk
