#pragma once

#include "platform/async/Promise.h"
#include "platform/bundle/Picture.h"
#include "platform/world/Node.h"

#include <QStringList>

#include <map>

namespace velk::bundle {

/// The named objects of one file (see docs/bundles.md). Objects stay usable once their bundle is gone.
class Bundle {
public:
    /// None, with the reason in `error`, when the bytes are not a sound bundle. Any bytes are safe, on any
    /// thread.
    static std::shared_ptr<const Bundle> read(const QByteArray& bytes, QString* error = nullptr);

    /// The 3-D object of that exact name, to be instantiated; none when missing.
    std::shared_ptr<const world::Node> model(const QString& name) const;
    /// The 2-D object of that exact name; none when missing.
    std::shared_ptr<const Picture> picture(const QString& name) const;

    QStringList modelNames() const;

private:
    std::map<QString, std::shared_ptr<const world::Node>> m_models;
    std::map<QString, std::shared_ptr<const Picture>> m_pictures;
};

/// A bundle, or why there is none: what reading on the worker hands back, as it logs nothing there.
struct Reading {
    std::shared_ptr<const Bundle> bundle;
    QString error;
};

/// An object shipped with the app, such as "Background/ostrelunavrim2"; none when there is no such object.
std::shared_ptr<const world::Node> builtInModel(const QString& path);
std::shared_ptr<const Picture> builtInPicture(const QString& path);
/// The same, read off the main thread, for a loader that must not hold up frames.
Promise<std::shared_ptr<const Picture>> builtInPictureAside(const QString& path);
Promise<std::shared_ptr<const world::Node>> builtInModelAside(const QString& path);

} // namespace velk::bundle
