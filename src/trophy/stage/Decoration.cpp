/*
 * Changes the materials of a loaded trophy: its portrait, its sticker, and the picture or light of
 * a few models known by name. Portrait plate and sticker are found by child name. setSticker() may
 * be called several times for one trophy, as each call replaces only the maps it is given.
 */
#include "trophy/stage/Decoration.h"

#include "platform/device/Log.h"

namespace velk {
namespace {

using world::Material;

void setSatinPicture(world::Node& node, const QImage& picture)
{
    node.editMaterials([&](Material& material) {
        material.color = Qt::white;
        material.metallic = 0.5f;
        material.roughness = 0.5f;
        // Without a picture the surface still gets the satin finish.
        if (!picture.isNull())
            material.texture = picture;
    });
}

} // namespace

void setPortrait(world::Node& trophy, const QImage& portrait)
{
    if (world::Node* plate = trophy.child(u"Photo"))
        setSatinPicture(*plate, portrait);
}

void setSticker(world::Node& trophy, const StickerLook& look)
{
    world::Node* sticker = trophy.child(u"standard");
    if (!sticker)
        return log::warning("Pastille IS Null");
    sticker->editMaterials([&](Material& material) {
        if (!look.albedo.isNull())
            material.texture = look.albedo;
        if (!look.normal.isNull())
            material.normalMap = look.normal;
        // The layout says how to read the metal map, so the two change together.
        if (!look.metallic.isNull()) {
            material.metalMap = look.metallic;
            material.metalMapLayout = Material::MetalMap::MetalRedGlossAlpha;
        }
        material.underlay = look.color.value_or(material.underlay);
    });
    sticker->setShown(true);
}

QImage specialPicture(const QString& name)
{
    return name == "o-00010001-g01-cubejaune" ? QImage(":/qt/qml/velkcup/trophy/stage/cube.svg") : QImage();
}

void treatSpecialAsset(world::Node& trophy, const QString& name, world::World& world)
{
    if (const QImage picture = specialPicture(name); !picture.isNull())
        setSatinPicture(trophy, picture);
    // The lighting is set at each call, so the warm light does not stay on for the next trophy.
    const bool oldLights = name == "mp-44-180801-torvanic-rio" || name == "mp-80-180917-torvanic-rio";
    world.setLighting(oldLights ? world::Lighting::Warm : world::Lighting::Studio);
}

} // namespace velk
