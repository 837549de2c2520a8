/*
 * Turns glTF nodes into the world's node trees and into pictures. model() and picture() recurse
 * through a node's children, and both go through enter(), which limits depth and number and admits
 * a node only once. A model's colliders are added after its children, since they can be made from
 * the whole subtree. transformOf() switches from glTF's axes to the world's, so both work with
 * world transforms.
 */
#include "platform/bundle/gltf/NodeReader.h"

#include "platform/world/TriangleTree.h"

namespace velk::bundle::gltf {

namespace {

constexpr int deepestNesting = 64;

QVector3D vectorAt(const std::vector<double>& numbers, int first)
{
    return {checked(at(numbers, first)), checked(at(numbers, first + 1)), checked(at(numbers, first + 2))};
}

// The 16 numbers run column by column: three axes, then the position from 12 on. The fourth number
// of each column is not read.
world::Transform decompose(const std::vector<double>& columns)
{
    const QVector3D x = vectorAt(columns, 0);
    const QVector3D y = vectorAt(columns, 4);
    const QVector3D z = vectorAt(columns, 8);
    // A rotation cannot mirror, so a mirroring matrix gets a negative x scale: the axes (-2, 0,
    // 0), (0, 3, 0) and (0, 0, 4) give the scale (-2, 3, 4) and no rotation.
    const bool mirrors = QVector3D::dotProduct(QVector3D::crossProduct(x, y), z) < 0;
    world::Transform transform{.position = vectorAt(columns, 12),
                               .scale = {mirrors ? -x.length() : x.length(), y.length(), z.length()}};
    // The axes are divided by the scale, so a flat transform keeps the default rotation instead.
    if (!transform.isFlat()) {
        transform.rotation =
            QQuaternion::fromAxes(x / transform.scale.x(), y / transform.scale.y(), z / transform.scale.z());
    }
    return transform;
}

world::Transform transformOf(const tinygltf::Node& node)
{
    world::Transform transform = node.matrix.empty() ? world::Transform() : decompose(node.matrix);
    if (!node.translation.empty())
        transform.position = vectorAt(node.translation, 0);
    // glTF puts the scalar last, while QQuaternion takes it first.
    if (!node.rotation.empty())
        transform.rotation = QQuaternion(checked(at(node.rotation, 3)), vectorAt(node.rotation, 0));
    if (!node.scale.empty())
        transform.scale = vectorAt(node.scale, 0);
    // Scales are lengths along the axes, so the switch leaves them alone.
    return {world::switchHandedness(transform.position), world::switchHandedness(transform.rotation),
            transform.scale};
}

// A Picture has no scale, so a node's scale is worked into its whole subtree. Children have
// already been stretched by their own: one that is 1 wide, scaled by 3 under a parent scaled by 2,
// becomes 3 and then 6 wide. The top picture's offset is in its parent's units and stays.
void stretch(Picture& picture, qreal x, qreal y)
{
    picture.size = {checked(picture.size.width() * x), checked(picture.size.height() * y)};
    if (picture.text) {
        picture.text->box = picture.size;
        picture.text->size *= y;
    }
    for (Picture& child : picture.children) {
        child.offset = {checked(child.offset.x() * x), checked(child.offset.y() * y)};
        stretch(child, x, y);
    }
}

} // namespace

std::vector<int> NodeReader::roots() const
{
    require(!m_file.scenes.empty(), "the file has no scene");
    // tinygltf gives -1 when the file names no default scene; the first is taken then.
    return at(m_file.scenes, std::max(m_file.defaultScene, 0)).nodes;
}

bool NodeReader::isPicture(int index) const
{
    return Extras(at(m_file.nodes, index).extras)["picture"].exists();
}

std::unique_ptr<world::Node> NodeReader::model(int index, int depth)
{
    const tinygltf::Node& source = enter(index, depth);
    const Extras extras(source.extras);
    auto node = std::make_unique<world::Node>(QString::fromStdString(source.name));
    node->setTransform(transformOf(source));
    node->setShown(!extras["hidden"].flag());
    if (source.mesh != -1)
        addSurfaces(*node, at(m_file.meshes, source.mesh));
    if (extras["text"].exists())
        node->setText(extras["text"].text());
    for (const int child : source.children)
        node->add(model(child, depth + 1));
    if (extras["collider"].exists())
        addColliders(*node, extras["collider"]);
    return node;
}

Picture NodeReader::picture(int index, int depth)
{
    const tinygltf::Node& source = enter(index, depth);
    const Extras extras(source.extras);
    const world::Transform transform = transformOf(source);
    Picture result{.name = QString::fromStdString(source.name),
                   .offset = transform.position.toPointF(),
                   .shown = !extras["hidden"].flag()};
    if (const Extras own = extras["picture"]; own.exists()) {
        if (own["image"].exists())
            result.image = m_materials.image(static_cast<int>(own["image"].number(0)));
        // A size left out is the image's, in pixels; with no image either, the picture is refused.
        result.size = own["size"].size(result.image.size());
        result.color = own["color"].color(Qt::white);
    } else if (extras["text"].exists()) {
        result.text = extras["text"].text();
        result.size = result.text->box;
    }
    for (const int child : source.children)
        result.children.push_back(picture(child, depth + 1));
    // Neither mirroring nor rotation of the node reaches the picture.
    stretch(result, std::abs(transform.scale.x()), std::abs(transform.scale.y()));
    return result;
}

const tinygltf::Node& NodeReader::enter(int index, int depth)
{
    require(depth < deepestNesting, "nodes nest too deeply");
    // Catches loops as well. The depth limit alone would let nodes that share children multiply
    // with each level.
    require(m_entered.insert(index).second, "a node has several parents");
    m_nodes.spend(1);
    return at(m_file.nodes, index);
}

void NodeReader::addSurfaces(world::Node& node, const tinygltf::Mesh& mesh)
{
    m_primitives.spend(mesh.primitives.size());
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        // Null for points and lines, which are left out.
        if (auto triangles = m_meshes.mesh(primitive))
            node.addSurface({std::move(triangles), m_materials.material(primitive.material)});
    }
}

void NodeReader::addColliders(world::Node& node, const Extras& collider)
{
    if (!collider.isString()) {
        // Whatever is not a text lands here; a plain true has neither key and so takes both
        // fallbacks.
        const QVector3D center = world::switchHandedness(collider["center"].vector({}));
        node.addCollider(world::Box::around(center, collider["size"].vector({1, 1, 1})));
    } else if (collider.string() == "box") {
        node.addCollider(node.bounds());
    } else {
        require(collider.string() == "mesh", "a collider is of an unknown kind");
        std::ranges::for_each(node.subtree(), [this](world::Node* each) { addTriangleColliders(*each); });
    }
}

void NodeReader::addTriangleColliders(world::Node& node)
{
    // A descendant that was given colliders of its own keeps just those.
    if (!node.colliders().empty())
        return;
    for (const world::Surface& surface : node.surfaces()) {
        // MeshReader shares a mesh between nodes, so its address finds the tree already built for
        // it.
        auto& tree = m_trees[surface.mesh.get()];
        if (!tree)
            tree = std::make_shared<const world::TriangleTree>(*surface.mesh);
        node.addCollider(tree);
    }
}

} // namespace velk::bundle::gltf
