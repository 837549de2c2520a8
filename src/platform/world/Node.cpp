/*
 * Keeps a tree of nodes in which a parent owns its children and a child points back at its parent.
 * Only local transforms are stored; world positions and rotations are worked out by climbing the
 * parents at each call. The local setters all end in setTransform, and the world setters convert
 * to local values first. Changes to transform, look, visibility or children go through notify,
 * which tells the node and all its ancestors.
 */
#include "platform/world/Node.h"

namespace velk::world {

std::optional<Layer> layerNamed(QStringView name)
{
    if (name == u"Default")
        return Layer::Default;
    if (name == u"Ignore Raycast")
        return Layer::IgnoreRaycast;
    if (name == u"front")
        return Layer::Front;
    return std::nullopt;
}

Node::Node(const QString& name)
{
    setObjectName(name);
}

std::unique_ptr<Node> Node::sprite(const QString& name, const QImage& image, qreal pixelsPerUnit)
{
    Material material = Material::picture(image);
    material.doubleSided = true;
    auto node = std::make_unique<Node>(name);
    // An image of 200 by 100 pixels at 100 pixels a unit becomes a quad of 2 by 1.
    node->addSurface({Mesh::quad(QSizeF(image.size()) / pixelsPerUnit), material});
    return node;
}

// Copies the whole subtree but not the parent, so the caller decides where the copy goes. The
// result is a plain Node, without a derived class's own fields.
std::unique_ptr<Node> Node::clone() const
{
    auto copy = std::make_unique<Node>(name());
    copy->m_transform = m_transform;
    copy->m_surfaces = m_surfaces;
    copy->m_text = m_text;
    copy->m_colliders = m_colliders;
    copy->m_layer = m_layer;
    copy->m_shown = m_shown;
    copy->m_hittable = m_hittable;
    for (const auto& child : m_children)
        copy->add(child->clone());
    return copy;
}

Node& Node::add(std::unique_ptr<Node> child)
{
    child->m_parent = this;
    // The reference outlives any growth of the vector, since the node itself stays where it is on
    // the heap.
    Node& added = *m_children.emplace_back(std::move(child));
    notify();
    return added;
}

// Looks at direct children only; among equal names the first one added wins.
Node* Node::child(QStringView name) const
{
    const auto found = std::ranges::find(m_children, name, &Node::name);
    return found == m_children.end() ? nullptr : found->get();
}

// Each node comes before its descendants, and this node is the first.
std::vector<Node*> Node::subtree()
{
    std::vector<Node*> nodes{this};
    for (const auto& child : m_children)
        std::ranges::copy(child->subtree(), std::back_inserter(nodes));
    return nodes;
}

bool Node::isShownInHierarchy() const
{
    return m_shown && (!m_parent || m_parent->isShownInHierarchy());
}

void Node::setShown(bool shown)
{
    if (std::exchange(m_shown, shown) != shown)
        notify();
}

void Node::setLayer(Layer layer, bool withDescendants)
{
    m_layer = layer;
    if (withDescendants) {
        for (const auto& child : m_children)
            child->setLayer(layer, true);
    }
}

void Node::setTransform(const Transform& transform)
{
    if (m_transform == transform)
        return;
    m_transform = transform;
    // A null rotation becomes the identity. The rest are brought to unit length because toLocal
    // and setRotation use the conjugate as the inverse.
    m_transform.rotation = transform.rotation.isNull() ? QQuaternion() : transform.rotation.normalized();
    notify();
}

void Node::setLocalPosition(QVector3D position)
{
    setTransform({position, localRotation(), localScale()});
}

void Node::setLocalRotation(const QQuaternion& rotation)
{
    setTransform({localPosition(), rotation, localScale()});
}

void Node::setLocalScale(QVector3D scale)
{
    setTransform({localPosition(), localRotation(), scale});
}

QQuaternion Node::rotation() const
{
    // The parent's rotation goes on the left because it applies after the local one. Scales play
    // no part.
    return m_parent ? m_parent->rotation() * localRotation() : localRotation();
}

void Node::setPosition(QVector3D position)
{
    // Under a parent with a zero scale, toLocal answers the parent's origin, and the node lands
    // there.
    setLocalPosition(m_parent ? m_parent->toLocal(position) : position);
}

void Node::setRotation(const QQuaternion& rotation)
{
    setLocalRotation(m_parent ? m_parent->rotation().conjugated() * rotation : rotation);
}

QVector3D Node::toWorld(QVector3D localPoint) const
{
    const QVector3D point = m_transform.map(localPoint);
    return m_parent ? m_parent->toWorld(point) : point;
}

// Undoes the outermost transform first, the reverse of toWorld.
QVector3D Node::toLocal(QVector3D worldPoint) const
{
    return m_transform.unmap(m_parent ? m_parent->toLocal(worldPoint) : worldPoint);
}

void Node::turnLocally(QVector3D axis, float degrees)
{
    // Multiplying on the right turns about the node's own axis; turnInWorld multiplies on the left
    // for an axis of the world.
    setLocalRotation(localRotation() * QQuaternion::fromAxisAndAngle(axis, degrees));
}

void Node::turnInWorld(QVector3D axis, float degrees)
{
    setRotation(QQuaternion::fromAxisAndAngle(axis, degrees) * rotation());
}

void Node::lookAt(QVector3D target, QVector3D up)
{
    // Points the forward axis at the target. A target at the node's own position has no direction
    // and gives the identity.
    setRotation(QQuaternion::fromDirection(target - position(), up));
}

void Node::addSurface(Surface surface)
{
    m_surfaces.push_back(std::move(surface));
    changeLook();
}

void Node::editMaterials(const std::function<void(Material&)>& edit)
{
    for (Surface& surface : m_surfaces)
        edit(surface.material);
    changeLook();
}

// The box is in this node's own space, so its own transform is left out and each child's is
// applied. Hidden children count too, and text does not.
Box Node::bounds() const
{
    Box box;
    for (const Surface& surface : m_surfaces)
        box.include(surface.mesh->bounds());
    for (const auto& child : m_children)
        box.include(child->transform().map(child->bounds()));
    return box;
}

void Node::setText(const Text& text)
{
    if (std::exchange(m_text, text) != text)
        changeLook();
}

void Node::setTextValue(const QString& value)
{
    if (!m_text)
        return;
    // Edits a copy, because setText notices a change by comparing with the text still stored.
    Text text = *m_text;
    text.value = value;
    setText(text);
}

void Node::addCollider(Collider collider)
{
    m_colliders.push_back(std::move(collider));
}

void Node::notify()
{
    // Starts at the node and ends at the root, so a listener there hears of changes anywhere
    // below.
    for (Node* node = this; node; node = node->m_parent)
        Q_EMIT node->changed();
}

void Node::changeLook()
{
    // Counted before the signal goes out, so that listeners already see the new version. Moving or
    // hiding a node leaves it as it is.
    ++m_lookVersion;
    notify();
}

} // namespace velk::world
