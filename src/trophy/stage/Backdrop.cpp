/*
 * Keeps at most one node on show behind the trophy: a given 3-D background, or its own quad with a
 * photo on it. Each change goes through showOnly(), which hides the old node, applies the veil to
 * the new one and informs the world.
 */
#include "trophy/stage/Backdrop.h"

#include "platform/service/Service.h"
#include "platform/world/World.h"

namespace velk {
namespace {

constexpr QVector3D place{0, 0.1f, 9};
constexpr QVector3D backgroundScale{8, 12.35158f, 7};
/// What the camera sees at that distance, with room for its moves.
constexpr float seenHeight = 10.8f;

} // namespace

Backdrop::Backdrop(std::function<void()> changed) : m_changed(std::move(changed))
{
    BackgroundQuad.addSurface({world::Mesh::quad(), {}});
    BackgroundQuad.setPosition(place);
    BackgroundQuad.setShown(false);
    service<world::World>().add(BackgroundQuad);
}

void Backdrop::show(world::Node& background)
{
    background.setPosition(place);
    background.setLocalScale(backgroundScale);
    showOnly(&background);
}

void Backdrop::show(const QImage& photo, float viewAspect)
{
    if (photo.isNull())
        return clear();
    // The photo is scaled until it covers the view, and the excess falls outside. With an aspect
    // of 0.5 the view is 5.4 by 10.8, so a photo of 4000 by 3000 becomes 14.4 by 10.8.
    const QSizeF size =
        QSizeF(photo.size()).scaled(seenHeight * viewAspect, seenHeight, Qt::KeepAspectRatioByExpanding);
    BackgroundQuad.setLocalScale(QVector3D(size.width(), size.height(), 1));
    BackgroundQuad.editMaterials([&](world::Material& material) {
        material = world::Material::picture(photo, world::Material::Alpha::Opaque);
    });
    showOnly(&BackgroundQuad);
}

void Backdrop::clear()
{
    showOnly(nullptr);
}

void Backdrop::setVeiled(bool veiled)
{
    m_veiled = veiled;
    showOnly(BackGround);
}

void Backdrop::showOnly(world::Node* node)
{
    if (BackGround)
        BackGround->setShown(false);
    BackGround = node;
    if (node)
        node->setShown(!m_veiled);
    service<world::World>().setBackdrop(node);
    // Called last, so that a listener asking showsAny() gets the new state.
    m_changed();
}

} // namespace velk
