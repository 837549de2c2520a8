/*
 * Keeps a tree of Quick 3D objects in step with a tree of world nodes. Each mirroring lays out the
 * view and its lens, then walks down from the roots: a shown node's group takes its transform
 * every time, but its parts are built again only when its look version or its setting has changed.
 * Doubles are found by the node's address, and a QPointer in each tells whether the node it was
 * made for still lives. The parts hold the shared geometries and textures, which are deleted with
 * the last part that uses them.
 */
#include "platform/view3d/Stage.h"

#include <QMatrix4x4>
#include <QPainter>
#include <QQuick3DObject>
#include <QQuickWindow>
#include <QRunnable>
#include <QSemaphore>
#include <QtMath>

namespace velk::view3d {

using world::Material;

/// The model that draws one surface, and what it draws with.
struct Stage::Part {
    // Declared before the model, and so destroyed after it: the model refers to these by plain
    // pointer.
    std::vector<Resources::Shared> resources;
    std::unique_ptr<QObject> model;
};

struct Stage::Double {
    QPointer<world::Node> node;
    // Declared before the parts and children, which hang in it, so that they are destroyed first.
    std::unique_ptr<QObject> group;
    // Empty until the parts are first built, which makes a new double differ from any look.
    std::optional<std::pair<int, Setting>> look;
    std::vector<Part> parts;
    Doubles children;
};

namespace {

// The object must be a Quick 3D object: the result of the cast is not tested.
QQuick3DObject& spatial(QObject& object)
{
    return *qobject_cast<QQuick3DObject*>(&object);
}

QObject& objectProperty(const QObject& object, const char* name)
{
    return *object.property(name).value<QObject*>();
}

void place(QObject& object, const world::Transform& transform)
{
    object.setProperty("position", world::switchHandedness(transform.position));
    object.setProperty("rotation", world::switchHandedness(transform.rotation));
    object.setProperty("scale", transform.scale);
}

// Paints the text into a picture on a quad of its box, at 128 pixels per em unless the longer side
// would then pass 1024. With size 0.5 and a box of 8 by 1, the scale is the lesser of 256 and 128,
// and the image 1024 by 128. An image has at least one pixel each way, however small the box.
world::Surface surfaceOf(const world::Text& text)
{
    constexpr qreal pixelsPerEm = 128;
    constexpr qreal longestSide = 1024;
    const qreal scale =
        std::min(pixelsPerEm / text.size, longestSide / std::max(text.box.width(), text.box.height()));
    QImage image((text.box * scale).toSize().expandedTo({1, 1}), QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(image.width() / 2.0, image.height() / 2.0);
    painter.scale(scale, scale);
    text.paint(painter);
    painter.end();
    return {world::Mesh::quad(text.box), Material::picture(image)};
}

QVector4D vectorOf(const QColor& color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

/// What shows where the texture is transparent, premultiplied.
QVector4D underlayOf(const Material& material)
{
    if (material.alpha != Material::Alpha::Opaque)
        return {};
    // The underlay is itself laid over white, so the result is opaque: black with alpha 0.25 gives
    // a grey of 0.75.
    const QVector4D color = vectorOf(material.underlay);
    return {color.toVector3D() * color.w() + QVector3D(1, 1, 1) * (1 - color.w()), 1};
}

QVariantMap lookOf(const Material& material, world::Lighting lighting, bool mirrored)
{
    // A null normal map is uploaded as plain white, which is not a level normal, so its scale is
    // sent as 0.
    return {
        {"color", vectorOf(material.color)},
        {"underlay", underlayOf(material)},
        {"emission", vectorOf(material.emission)},
        {"metallic", material.metallic},
        {"roughness", material.roughness},
        {"normalScale", material.normalMap.isNull() ? 0 : material.normalScale},
        {"glossMap",
         !material.metalMap.isNull() && material.metalMapLayout == Material::MetalMap::MetalRedGlossAlpha},
        {"alphaCutoff", material.alpha == Material::Alpha::Cutout ? material.alphaCutoff : 0},
        {"blended", material.alpha == Material::Alpha::Blend},
        {"doubleSided", material.doubleSided},
        {"mirrored", mirrored},
        {"lightColor", lighting == world::Lighting::Warm ? QVector3D(1.15f, 1, 0.8f) : QVector3D(1, 1, 1)},
    };
}

} // namespace

// The order of the members matters: m_resources creates m_view, and m_scene is a plain pointer to
// an object found in that view. The doubles, declared later still, are destroyed before the view.
Stage::Stage(QQmlEngine& engine, QQuickItem& parent, bool behind)
    : m_resources(engine), m_view(m_resources.create("StageView", {{"parent", QVariant::fromValue(&parent)},
                                                                   {"z", behind ? -1 : 0},
                                                                   {"smooth", parent.smooth()}})),
      m_scene(&spatial(objectProperty(*m_view, "scene")))
{
}

Stage::~Stage()
{
    // Runs before any member is destroyed, so the frame being drawn is finished before the doubles
    // and the view go.
    awaitFrameEnd();
}

void Stage::awaitFrameEnd() const
{
    QQuickWindow* window = qobject_cast<QQuickItem*>(m_view.get())->window();
    if (!window)
        window = m_window;
    if (!window)
        return;
    // The job is deleted after it has run, or at once when it cannot be.
    struct Job : QRunnable {
        // The semaphore is released by the job's destructor, not by run(), so that the wait below
        // ends even when the job is deleted without having run.
        explicit Job(QSemaphore& done) : releaser(done) {}
        void run() override {}
        QSemaphoreReleaser releaser;
    };
    QSemaphore done;
    window->scheduleRenderJob(new Job(done), QQuickWindow::NoStage);
    // The job refers to the semaphore on this stack, so this must not return before the release.
    done.acquire();
}

void Stage::mirror(const world::World& world, const world::Camera& camera)
{
    mirror(world.roots(), world.lighting(), camera);
}

void Stage::mirror(const std::vector<world::Node*>& roots, world::Lighting lighting,
                   const world::Camera& camera)
{
    // Noted while the view has a window, for awaitFrameEnd to fall back on once it has left.
    if (QQuickWindow* window = qobject_cast<QQuickItem*>(m_view.get())->window())
        m_window = window;
    frame(camera);

    for (world::Node* root : roots)
        mirror(*root, m_roots, *m_scene, {lighting});
    // Last, so that what a newcomer shares with a leaver is not uploaded again.
    std::erase_if(m_roots, [&](const auto& root) {
        // A root that is merely hidden is still among the roots, and keeps its double.
        return !root.second->node || std::ranges::count(roots, root.first) == 0;
    });
}

void Stage::clear()
{
    // The view and the compiled components stay, ready for the next world.
    m_roots.clear();
}

void Stage::frame(const world::Camera& camera) const
{
    const QQuickItem& parent = *qobject_cast<QQuickItem*>(m_view.get())->parentItem();
    const QSizeF whole = parent.size() * m_magnification;
    const QRectF part = m_frame.isNull() ? QRectF(QPointF(), whole) : QRectF(m_frame);
    // The position is in the parent's units, which the items above enlarge: at a magnification of
    // 2, a part that starts at 100 is placed at 50. The size is passed on in magnified pixels.
    m_view->setProperty("x", part.x() / m_magnification);
    m_view->setProperty("y", part.y() / m_magnification);
    m_view->setProperty("width", part.width());
    m_view->setProperty("height", part.height());

    // The frustum of the whole picture, cut down to the part, on the near plane.
    const float top = world::Camera::nearPlane * std::tan(qDegreesToRadians(camera.fieldOfView()) / 2);
    // The shape comes from the whole picture, not from the camera's aspect or the part's.
    const float right = whole.isEmpty() ? top : top * float(whole.width() / whole.height());
    // Pixels to lengths on the near plane. With top 1 and a whole of 200 by 100, right is 2,
    // across(50) is -1 and down(25) is 0.5, as rows count downwards.
    const auto across = [&](qreal x) { return float(right * (2 * x / whole.width() - 1)); };
    const auto down = [&](qreal y) { return float(top * (1 - 2 * y / whole.height())); };
    QMatrix4x4 projection;
    // An empty picture would divide by zero, so the projection is left as the identity.
    if (!whole.isEmpty()) {
        projection.frustum(across(part.left()), across(part.right()), down(part.bottom()), down(part.top()),
                           world::Camera::nearPlane, world::Camera::farPlane);
    }
    QObject& lens = objectProperty(*m_view, "camera");
    place(lens, {camera.position(), camera.rotation()});
    lens.setProperty("projection", projection);
}

void Stage::setShown(bool shown) const
{
    m_view->setProperty("visible", shown);
}

void Stage::setMagnification(qreal magnification)
{
    // The view hears of it at once, but its place and size follow only at the next mirroring, in
    // frame().
    m_magnification = magnification;
    m_view->setProperty("magnification", magnification);
}

bool Stage::isWornOut() const
{
    constexpr size_t mostDiscarded = 250;
    // Counts the parts made and since dropped: with 400 still held, it turns true at the 651st
    // made.
    return m_partsMade > mostDiscarded + countParts(m_roots);
}

size_t Stage::countParts(const Doubles& doubles)
{
    size_t count = 0;
    for (const auto& twin : std::views::values(doubles))
        count += twin->parts.size() + countParts(twin->children);
    return count;
}

void Stage::mirror(world::Node& node, Doubles& siblings, QQuick3DObject& parent, Setting setting)
{
    const bool visible = node.isShown() && !node.transform().isFlat();
    const auto found = siblings.find(&node);
    // A node may have the address of one that is gone.
    if (found == siblings.end() || !found->second->node) {
        // A node that is not visible gets no double until it is first shown.
        if (!visible)
            return;
        // If the address was used before, this assignment destroys the old double with its group
        // and parts.
        siblings[&node] = std::make_unique<Double>(Double{&node, m_resources.create("Group")});
        spatial(*siblings[&node]->group).setParentItem(&parent);
    }

    Double& twin = *siblings[&node];
    QQuick3DObject& group = spatial(*twin.group);
    group.setProperty("visible", visible);
    // The hidden group hides all below it, so the subtree is not walked. What changes there
    // meanwhile is caught by the comparison of looks once it is shown again.
    if (!visible)
        return;
    place(group, node.transform());
    // Two mirrorings cancel out, hence the exclusive or. The setting is passed by value, so
    // siblings are not affected.
    setting.mirrored ^= node.transform().mirrors();
    // The node's look version has to change with its surfaces or text, or the old parts stay.
    if (const std::pair look(node.lookVersion(), setting); twin.look != look) {
        // The new parts are made before the assignment drops the old, so a mesh or texture that
        // both use is found again, not uploaded anew.
        twin.parts = partsOf(node, group, setting);
        twin.look = look;
    }
    for (const auto& child : node.childNodes())
        mirror(*child, twin.children, group, setting);
}

std::vector<Stage::Part> Stage::partsOf(const world::Node& node, QQuick3DObject& parent, Setting setting)
{
    std::vector<Part> parts;
    for (const world::Surface& surface : node.surfaces())
        parts.push_back(partOf(surface, parent, setting));
    if (node.text() && !node.text()->value.isEmpty())
        parts.push_back(partOf(surfaceOf(*node.text()), parent, setting));
    return parts;
}

Stage::Part Stage::partOf(const world::Surface& surface, QQuick3DObject& parent, Setting setting)
{
    using enum Resources::Content;
    const Material& material = surface.material;
    Part part;
    // Never lowered when a part goes, because isWornOut needs the total ever made.
    ++m_partsMade;
    // The part holds the shared pointer, while QML gets a plain one that keeps nothing alive.
    const auto keep = [&](Resources::Shared resource) {
        return QVariant::fromValue<QObject*>(part.resources.emplace_back(std::move(resource)).get());
    };
    const auto map = [&](const QImage& image, Resources::Content content) {
        // Hung in the scene, not in the node's group, since parts of other nodes may share it.
        return keep(m_resources.texture(image, content, material.tiling, *m_scene));
    };

    QVariantMap look = lookOf(material, setting.lighting, setting.mirrored);
    look["texture"] = map(material.texture, Colors);
    // An unlit surface uses the first texture alone, so its other maps are not uploaded.
    if (material.lit) {
        look["normalMap"] = map(material.normalMap, Data);
        look["metalMap"] = map(material.metalMap, Data);
        look["emissionMap"] = map(material.emissionMap, Data);
    }
    part.model = m_resources.create(
        material.lit ? "LitSurface" : "UnlitSurface",
        {{"look", look}, {"geometry", keep(m_resources.geometry(surface.mesh, *m_scene))}});
    // The group places the model, but the part owns it.
    spatial(*part.model).setParentItem(&parent);
    return part;
}

} // namespace velk::view3d
