/*
 * Rebuilds given world nodes as plain Quick 3-D objects, so that the same meshes and pictures can
 * be drawn without the app's own materials. The constructor sets up the window, copies the camera,
 * centres the turntable and then mirrors each visible node with its children. Geometry and
 * textures come from the shared resources and are held here for as long as the models that point
 * to them.
 */
#include "benchmark/BareView.h"

#include "drive/Driver.h"
#include <QQmlComponent>

#include <QQuick3DObject>

namespace velk::bench {
namespace {

// One turn takes 18 seconds, which is 20 degrees a second. The object names are how the
// constructor finds the parts that it fills or moves.
constexpr char view[] = R"(
    import QtQuick
    import QtQuick3D
    Window {
        property bool antialiased: true
        width: 414; height: 736; color: "black"
        View3D {
            anchors.fill: parent
            environment: SceneEnvironment {
                antialiasingMode: antialiased ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
                antialiasingQuality: SceneEnvironment.High
            }
            PerspectiveCamera { objectName: "camera" }
            DirectionalLight { eulerRotation.x: -30; eulerRotation.y: -20 }
            Node {
                objectName: "turntable"
                NumberAnimation on eulerRotation.y { from: 0; to: 360; duration: 18000; loops: Animation.Infinite }
                Node { objectName: "stand" }
            }
            Node { objectName: "still" }
        }
    })";

// The aliases let one component serve every surface: mirror() passes the picture, colour and
// lighting in as initial properties.
constexpr char model[] = R"(
    import QtQuick3D
    Model {
        property alias picture: material.baseColorMap
        property alias color: material.baseColor
        property bool lit: true
        materials: PrincipledMaterial {
            id: material
            metalness: 0.6
            roughness: 0.35
            lighting: lit ? PrincipledMaterial.FragmentLighting : PrincipledMaterial.NoLighting
        }
    })";

// The object must be a 3-D one, as the cast's result is used without a check.
QQuick3DObject& spatial(QObject& object)
{
    return *qobject_cast<QQuick3DObject*>(&object);
}

// Position and rotation both change handedness between the world and Quick 3-D; converting only
// one would misplace the object. Scale has no handedness and passes as it is.
void place(QObject& object, QVector3D position, const QQuaternion& rotation, QVector3D scale = {1, 1, 1})
{
    object.setProperty("position", world::switchHandedness(position));
    object.setProperty("rotation", world::switchHandedness(rotation));
    object.setProperty("scale", scale);
}

} // namespace

BareView::BareView(const std::vector<world::Node*>& nodes, const std::vector<world::Node*>& still,
                   const world::Camera& camera, QSize size)
    : m_window(view), m_resources(m_window.engine()), m_model(&m_window.engine())
{
    m_window.window().resize(size);
    m_model.setData(model, {});
    QObject& lens = m_window.find("camera");
    place(lens, camera.position(), camera.rotation());
    lens.setProperty("fieldOfView", camera.fieldOfView());
    lens.setProperty("clipNear", world::Camera::nearPlane);
    lens.setProperty("clipFar", world::Camera::farPlane);

    // The turntable stands where the trophy does, and the stand takes it back, so that the trophy turns in
    // place.
    QQuick3DObject& stand = spatial(m_window.find("stand"));
    if (!nodes.empty()) {
        // With the first node at x = 2, the turntable is at 2 and the stand at -2 within it, so
        // the node's own 2 puts it right on the axis. An empty list has no first node and leaves
        // both at the origin.
        const QVector3D pivot = world::switchHandedness(nodes.front()->position());
        m_window.find("turntable").setProperty("position", pivot);
        stand.setProperty("position", -pivot);
    }
    for (const world::Node* node : nodes) {
        // Ancestors of these nodes are not mirrored, so a hidden one has to be noticed here.
        if (node->isShownInHierarchy())
            mirror(*node, stand, true);
    }
    for (const world::Node* node : still) {
        if (node->isShownInHierarchy())
            mirror(*node, spatial(m_window.find("still")), false);
    }
}

void BareView::setAntialiased(bool antialiased) const
{
    m_window.window().setProperty("antialiased", antialiased);
}

// Members go in reverse order: the models before the geometry and textures they point to, and the
// window with its engine last.
BareView::~BareView() = default;

void BareView::mirror(const world::Node& node, QQuick3DObject& parent, bool lit)
{
    // A hidden node takes its whole subtree with it.
    if (!node.isShown())
        return;
    // The reference stays good while the recursion below adds to m_objects, since the vector moves
    // its pointers and not the objects.
    QObject& group = *m_objects.emplace_back(m_resources.create("Group"));
    spatial(group).setParentItem(&parent);
    const world::Transform& transform = node.transform();
    place(group, transform.position, transform.rotation, transform.scale);
    for (const world::Surface& surface : node.surfaces()) {
        // The property carries a bare pointer, so the shared one must be kept in m_held.
        const auto hold = [&](view3d::Resources::Shared object) {
            return QVariant::fromValue<QObject*>(m_held.emplace_back(std::move(object)).get());
        };
        const QVariantMap properties{
            {"geometry", hold(m_resources.geometry(surface.mesh, parent))},
            {"picture", hold(m_resources.texture(surface.material.texture, view3d::Resources::Content::Colors,
                                                 surface.material.tiling, parent))},
            {"color", surface.material.color},
            {"lit", lit},
        };
        std::unique_ptr<QObject> part(m_model.createWithInitialProperties(properties));
        if (!part)
            throw drive::DriveError("the bare model: " + m_model.errorString());
        spatial(*part).setParentItem(&spatial(group));
        m_objects.push_back(std::move(part));
    }
    // Children hang from this group, so their transforms add to its own.
    for (const auto& child : node.childNodes())
        mirror(*child, spatial(group), lit);
}

} // namespace velk::bench
