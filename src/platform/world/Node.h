#pragma once

#include "platform/world/Material.h"
#include "platform/world/Mesh.h"
#include "platform/world/Text.h"

#include <QObject>

#include <functional>
#include <variant>

namespace velk::world {

class TriangleTree;

enum class Layer { Default = 0, IgnoreRaycast = 2, Front = 8 };

/// The layer called "Default", "Ignore Raycast" or "front".
std::optional<Layer> layerNamed(QStringView name);

struct Surface {
    std::shared_ptr<const Mesh> mesh;
    Material material;
};

using Collider = std::variant<Box, std::shared_ptr<const TriangleTree>>;

/// A named thing in space. It owns its children; a root belongs to whoever made it, and leaves its world
/// when destroyed. Watch a node that is someone else's through a QPointer.
class Node : public QObject {
    Q_OBJECT

public:
    explicit Node(const QString& name = {});

    /// A flat picture that faces -z, one unit for every `pixelsPerUnit` pixels.
    static std::unique_ptr<Node> sprite(const QString& name, const QImage& image, qreal pixelsPerUnit = 100);

    /// A deep copy, in no world. Meshes, pictures and colliders are shared, yet edits never reach the
    /// original.
    std::unique_ptr<Node> clone() const;

    QString name() const { return objectName(); }

    Node* parentNode() const { return m_parent; }
    const std::vector<std::unique_ptr<Node>>& childNodes() const { return m_children; }
    Node& add(std::unique_ptr<Node> child);
    /// The direct child of that name, shown or not.
    Node* child(QStringView name) const;
    /// This node and its descendants, shown or not, each before its children.
    std::vector<Node*> subtree();

    /// The node's own flag, whatever its ancestors'.
    bool isShown() const { return m_shown; }
    bool isShownInHierarchy() const;
    void setShown(bool shown);

    Layer layer() const { return m_layer; }
    void setLayer(Layer layer, bool withDescendants = false);

    const Transform& transform() const { return m_transform; }
    void setTransform(const Transform& transform);
    QVector3D localPosition() const { return m_transform.position; }
    QQuaternion localRotation() const { return m_transform.rotation; }
    QVector3D localScale() const { return m_transform.scale; }
    void setLocalPosition(QVector3D position);
    void setLocalRotation(const QQuaternion& rotation);
    /// A negative component mirrors the node.
    void setLocalScale(QVector3D scale);

    QVector3D position() const { return toWorld({}); }
    QQuaternion rotation() const;
    void setPosition(QVector3D position);
    void setRotation(const QQuaternion& rotation);
    QVector3D right() const { return rotation().rotatedVector(rightAxis); }
    QVector3D up() const { return rotation().rotatedVector(upAxis); }
    QVector3D forward() const { return rotation().rotatedVector(forwardAxis); }
    QVector3D toWorld(QVector3D localPoint) const;
    QVector3D toLocal(QVector3D worldPoint) const;

    /// Turns the node, where it stands, about an axis of its own frame or of the world's.
    void turnLocally(QVector3D axis, float degrees);
    void turnInWorld(QVector3D axis, float degrees);
    /// Points the forward axis at `target`.
    void lookAt(QVector3D target, QVector3D up = upAxis);

    const std::vector<Surface>& surfaces() const { return m_surfaces; }
    void addSurface(Surface surface);
    /// Applies `edit` to the material of each of the node's own surfaces.
    void editMaterials(const std::function<void(Material&)>& edit);
    /// What the surfaces of the node and its descendants take up, in the node's own frame.
    Box bounds() const;

    /// Set on a text node. The text lies in the xy plane and reads from -z.
    const std::optional<Text>& text() const { return m_text; }
    void setText(const Text& text);
    /// Changes what a text node says; any other node ignores it.
    void setTextValue(const QString& value);

    /// Grows with each change of surfaces or text.
    int lookVersion() const { return m_lookVersion; }

    const std::vector<Collider>& colliders() const { return m_colliders; }
    void addCollider(Collider collider);
    /// Whether rays may hit the colliders of the node and of its descendants.
    bool isHittable() const { return m_hittable; }
    void setHittable(bool hittable) { m_hittable = hittable; }

Q_SIGNALS:
    /// Something that shows has changed in this node or below it.
    void changed();

private:
    void notify();
    void changeLook();

    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    Transform m_transform;
    std::vector<Surface> m_surfaces;
    std::optional<Text> m_text;
    std::vector<Collider> m_colliders;
    Layer m_layer = Layer::Default;
    int m_lookVersion = 0;
    bool m_shown = true;
    bool m_hittable = true;
};

} // namespace velk::world
