/*
 * Keeps the list of root nodes on stage, announces when they change, and finds the first collider
 * a ray meets. A cast walks down from each root, taking the ray into each node's own frame, and
 * one running nearest hit is shared by the whole walk.
 */
#include "platform/world/World.h"

#include "platform/world/TriangleTree.h"

#include <algorithm>

namespace velk::world {

namespace {

std::optional<float> intersect(const Collider& collider, const Ray& ray)
{
    if (const Box* box = std::get_if<Box>(&collider))
        return box->intersect(ray);
    return std::get<std::shared_ptr<const TriangleTree>>(collider)->intersect(ray);
}

void search(Node& node, const Ray& rayInParent, LayerMask layers, std::optional<Hit>& nearest)
{
    // Any of these ends the search for the whole subtree, whereas a layer left out of the mask
    // skips only the node's own colliders and not its children.
    const bool isBareLeaf = node.colliders().empty() && node.childNodes().empty();
    if (isBareLeaf || !node.isShown() || !node.isHittable() || node.transform().isFlat())
        return;
    const Ray ray = node.transform().unmap(rayInParent);
    if (layers & maskOf(node.layer())) {
        for (const Collider& collider : node.colliders()) {
            const std::optional<float> distance = intersect(collider, ray);
            // Distances found in different nodes' frames are compared directly, so unmap has to
            // keep them in one measure. On a tie the earlier hit stays.
            if (distance && (!nearest || *distance < nearest->distance))
                nearest = Hit{&node, *distance};
        }
    }
    for (const auto& child : node.childNodes())
        search(*child, ray, layers, nearest);
}

} // namespace

void World::add(Node& root)
{
    Q_ASSERT(!root.parentNode());
    if (std::ranges::count(m_roots, &root) > 0)
        return;
    m_roots.push_back(&root);
    connect(&root, &Node::changed, this, &World::changed);
    // By the time destroyed is emitted the Node part is gone, so the pointer serves only as a
    // value to erase.
    connect(&root, &QObject::destroyed, this, [this, gone = &root] {
        std::erase(m_roots, gone);
        Q_EMIT changed();
    });
    Q_EMIT changed();
}

// The caller owns the clone, and letting go of it takes it off the stage.
std::unique_ptr<Node> World::instantiate(const Node& model)
{
    std::unique_ptr<Node> instance = model.clone();
    add(*instance);
    return instance;
}

void World::setLighting(Lighting lighting)
{
    if (std::exchange(m_lighting, lighting) != lighting)
        Q_EMIT changed();
}

void World::setBackdrop(Node* root)
{
    if (std::exchange(m_backdrop, root) != root)
        Q_EMIT changed();
}

std::optional<Hit> World::cast(const Ray& ray, LayerMask layers) const
{
    std::optional<Hit> nearest;
    for (Node* root : m_roots)
        search(*root, ray, layers, nearest);
    return nearest;
}

} // namespace velk::world
