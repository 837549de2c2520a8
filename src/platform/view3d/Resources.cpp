/*
 * Turns meshes and images into Quick 3D objects, and QML files into instances. Geometries and
 * textures go through findOrMake, whose maps hold weak pointers: the callers' shared pointers
 * decide how long an object lives, and until then the same key gives the same object. Compiled
 * components are kept as long as the Resources itself.
 */
#include "platform/view3d/Resources.h"

#include <QQmlComponent>
#include <QQuick3DGeometry>
#include <QQuick3DTextureData>

namespace velk::view3d {

namespace {

constexpr int longestSide = 2048;

// Copies the bytes, so the vector may go once this returns. The items must be plain data, laid out
// as the attributes of the geometry say.
template <class Item>
QByteArray bytesOf(const std::vector<Item>& items)
{
    return {reinterpret_cast<const char*>(items.data()), qsizetype(items.size() * sizeof(Item))};
}

class Geometry : public QQuick3DGeometry {
public:
    explicit Geometry(std::shared_ptr<const world::Mesh> mesh) : m_mesh(std::move(mesh))
    {
        using world::Vertex;
        // A copy, because the mesh is const and shared with others.
        std::vector<Vertex> vertices = m_mesh->vertices();
        for (Vertex& vertex : vertices) {
            vertex.position = world::switchHandedness(vertex.position);
            vertex.normal = world::switchHandedness(vertex.normal);
        }
        setVertexData(bytesOf(vertices));
        setIndexData(bytesOf(m_mesh->indices()));
        setStride(sizeof(Vertex));
        addAttribute(Attribute::PositionSemantic, offsetof(Vertex, position), Attribute::F32Type);
        addAttribute(Attribute::NormalSemantic, offsetof(Vertex, normal), Attribute::F32Type);
        addAttribute(Attribute::TexCoordSemantic, offsetof(Vertex, uv), Attribute::F32Type);
        addAttribute(Attribute::ColorSemantic, offsetof(Vertex, color), Attribute::F32Type);
        addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
        // Built again from centre and size: on an axis that changes sign, a box from 1 to 3 would
        // otherwise run from -1 to -3, its least corner above its greatest.
        const world::Box bounds =
            world::Box::around(world::switchHandedness(m_mesh->bounds().center()), m_mesh->bounds().size());
        setBounds(bounds.min, bounds.max);
    }

private:
    /// Held so that its address, by which this geometry is found, cannot pass to another mesh.
    std::shared_ptr<const world::Mesh> m_mesh;
};

void fill(QQuick3DTextureData& data, QImage image, Resources::Content content)
{
    // Each side is limited by itself, so 4096 by 1024 becomes 2048 by 1024. The changed
    // proportions do no harm, since texture coordinates are fractions of the image.
    if (std::max(image.width(), image.height()) > longestSide) {
        image = image.scaled(image.size().boundedTo({longestSide, longestSide}), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    }
    image.convertTo(content == Resources::Content::Colors ? QImage::Format_RGBA8888_Premultiplied
                                                          : QImage::Format_RGBA8888);
    // An image over another's pixels may have gaps between its rows.
    if (image.bytesPerLine() != 4 * image.width())
        image = image.copy(image.rect());
    data.setSize(image.size());
    data.setFormat(QQuick3DTextureData::RGBA8);
    data.setTextureData(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
}

void destroyTexture(QQuick3DObject* texture)
{
    // In Qt 6.4 a material with several maps leaves connections behind that would call into freed memory.
    QObject::disconnect(texture, &QObject::destroyed, nullptr, nullptr);
    delete texture;
}

template <class Key, class Make>
Resources::Shared findOrMake(std::map<Key, std::weak_ptr<QQuick3DObject>>& made, const Key& key, Make make)
{
    // Entries whose object is gone are dropped at each request, so the map does not grow with
    // everything ever made.
    std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
    // A missing key gets an empty weak pointer here, which locks to null just as an expired one
    // would.
    Resources::Shared object = made[key].lock();
    if (!object)
        made[key] = object = make();
    return object;
}

} // namespace

Resources::Resources(QQmlEngine& engine) : m_engine(engine)
{
    // The pixel is undefined until filled. Filled once, it keeps one cache key, so that requests
    // with a null image share a texture.
    m_white.fill(Qt::white);
}

Resources::~Resources() = default;

std::unique_ptr<QObject> Resources::create(const QString& type, const QVariantMap& properties)
{
    // A type's first request puts a null pointer here, which is then filled; "Group" loads
    // Group.qml.
    std::unique_ptr<QQmlComponent>& component = m_components[type];
    if (!component)
        component =
            std::make_unique<QQmlComponent>(&m_engine, QUrl("qrc:/qt/qml/velkcup/view3d/" + type + ".qml"));
    std::unique_ptr<QObject> object(component->createWithInitialProperties(properties));
    // Ends the program, so callers need not test for null.
    if (!object)
        qFatal("The 3-D view cannot be built: %s", qPrintable(component->errorString()));
    return object;
}

Resources::Shared Resources::geometry(const std::shared_ptr<const world::Mesh>& mesh, QQuick3DObject& scene)
{
    // The scene becomes the parent item, which places the geometry without owning it: the shared
    // pointer deletes it.
    return findOrMake(m_geometries, mesh.get(), [&] {
        auto geometry = std::make_shared<Geometry>(mesh);
        geometry->setParentItem(&scene);
        return geometry;
    });
}

Resources::Shared Resources::texture(const QImage& image, Content content, world::Material::Tiling tiling,
                                     QQuick3DObject& scene)
{
    const QImage& source = image.isNull() ? m_white : image;
    // Content and tiling are part of the key because one image gives different pixels as Colors
    // and as Data, and the wrapping is set on the texture itself.
    return findOrMake(m_textures, std::tuple(source.cacheKey(), content, tiling), [&] {
        const QVariantMap wraps{{"across", int(tiling.across)}, {"down", int(tiling.down)}};
        Shared texture(qobject_cast<QQuick3DObject*>(create("MapTexture", wraps).release()), destroyTexture);
        texture->setParentItem(&scene);
        // Owned by the texture, and deleted with it.
        auto* data = new QQuick3DTextureData(texture.get());
        fill(*data, source, content);
        texture->setProperty("textureData", QVariant::fromValue(data));
        return texture;
    });
}

} // namespace velk::view3d
