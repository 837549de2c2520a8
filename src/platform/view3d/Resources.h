#pragma once

#include "platform/world/Material.h"
#include "platform/world/Mesh.h"

#include <QImage>
#include <QVariantMap>

#include <map>

QT_FORWARD_DECLARE_CLASS(QQmlComponent)
QT_FORWARD_DECLARE_CLASS(QQmlEngine)
QT_FORWARD_DECLARE_CLASS(QQuick3DObject)

namespace velk::view3d {

/// Makes the Quick 3D objects of one view. A mesh or an image is uploaded once, and stays for as long as
/// someone holds the result.
class Resources {
public:
    using Shared = std::shared_ptr<QQuick3DObject>;

    /// Colours are premultiplied, so that filtering draws no dark fringe; the alpha of data is left alone.
    enum class Content { Colors, Data };

    explicit Resources(QQmlEngine& engine);
    ~Resources();

    /// An instance of one of this module's QML files.
    std::unique_ptr<QObject> create(const QString& type, const QVariantMap& properties = {});

    Shared geometry(const std::shared_ptr<const world::Mesh>& mesh, QQuick3DObject& scene);
    /// A null image gives plain white.
    Shared texture(const QImage& image, Content content, world::Material::Tiling tiling,
                   QQuick3DObject& scene);

private:
    QQmlEngine& m_engine;
    QImage m_white{1, 1, QImage::Format_RGBA8888};
    std::map<QString, std::unique_ptr<QQmlComponent>> m_components;
    std::map<const world::Mesh*, std::weak_ptr<QQuick3DObject>> m_geometries;
    std::map<std::tuple<qint64, Content, world::Material::Tiling>, std::weak_ptr<QQuick3DObject>> m_textures;
};

} // namespace velk::view3d
