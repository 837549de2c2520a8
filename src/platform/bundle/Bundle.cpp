/*
 * Parses glTF bytes into named models and pictures, and finds the objects shipped with the app by
 * their path. The plain lookups read the file on the calling thread, while the Aside ones read it
 * on the worker, then log and resolve their promise on the main thread. Both open and parse the
 * file anew on each call, as no bundle is kept here.
 */
#include "platform/bundle/Bundle.h"

#include "platform/async/Worker.h"
#include "platform/bundle/gltf/NodeReader.h"
#include "platform/device/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

namespace velk::bundle {

namespace {

template <class Object>
Object lookUp(const std::map<QString, Object>& objects, const QString& name)
{
    const auto found = objects.find(name);
    return found == objects.end() ? nullptr : found->second;
}

/// Logs nothing, so that it may run on the worker.
Reading readBuiltIn(const QString& path)
{
    // Part of the path may come from a server.
    if (path.contains(".."))
        return {};
    QFile file(":/bundles/" + path + ".glb");
    // A file that cannot be opened leaves both fields empty, so callers give none and log nothing;
    // only one that fails to parse carries an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Reading read;
    read.bundle = Bundle::read(file.readAll(), &read.error);
    if (!read.bundle)
        read.error = file.fileName() + ": " + read.error;
    return read;
}

std::shared_ptr<const Bundle> builtInBundle(const QString& path)
{
    const Reading read = readBuiltIn(path);
    if (!read.error.isEmpty())
        log::error(read.error);
    return read.bundle;
}

/// A bundle may be read on the worker thread, yet its nodes live on the main one.
std::unique_ptr<world::Node> homed(std::unique_ptr<world::Node> model)
{
    QThread* const main = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr;
    if (main && main != QThread::currentThread()) {
        // Qt lets an object be moved only from the thread it lives in, so the worker that made the
        // nodes must push them across before they are shared.
        for (world::Node* node : model->subtree())
            node->moveToThread(main);
    }
    return model;
}

} // namespace

std::shared_ptr<const Bundle> Bundle::read(const QByteArray& bytes, QString* error)
{
    // An exception from parsing or from any one root gives up the whole bundle, so a half-filled
    // one is never returned.
    try {
        const tinygltf::Model file = gltf::parse(bytes);
        gltf::NodeReader reader(file);
        auto bundle = std::make_shared<Bundle>();
        for (const int root : reader.roots()) {
            const std::string& given = gltf::at(file.nodes, root).name;
            // A root without a name goes by its node index: an unnamed node 3 is found as "3".
            const QString name = given.empty() ? QString::number(root) : QString::fromStdString(given);
            if (reader.isPicture(root))
                bundle->m_pictures.emplace(name, std::make_shared<Picture>(reader.picture(root)));
            else
                bundle->m_models.emplace(name, homed(reader.model(root)));
        }
        return bundle;
    } catch (const std::exception& refusal) {
        if (error)
            *error = QString::fromUtf8(refusal.what()).simplified();
        return nullptr;
    }
}

std::shared_ptr<const world::Node> Bundle::model(const QString& name) const
{
    return lookUp(m_models, name);
}

std::shared_ptr<const Picture> Bundle::picture(const QString& name) const
{
    return lookUp(m_pictures, name);
}

QStringList Bundle::modelNames() const
{
    QStringList names;
    // Names come in the map's sorted order, not in the file's.
    std::ranges::copy(std::views::keys(m_models), std::back_inserter(names));
    return names;
}

std::shared_ptr<const world::Node> builtInModel(const QString& path)
{
    const auto bundle = builtInBundle(path);
    // The last part of the path also names the object: "Background/ostrelunavrim2" opens
    // ":/bundles/Background/ostrelunavrim2.glb" and looks up "ostrelunavrim2" in it.
    return bundle ? bundle->model(path.section('/', -1)) : nullptr;
}

std::shared_ptr<const Picture> builtInPicture(const QString& path)
{
    const auto bundle = builtInBundle(path);
    return bundle ? bundle->picture(path.section('/', -1)) : nullptr;
}

namespace {

template <class Object>
Promise<std::shared_ptr<const Object>>
builtInAside(const QString& path, std::shared_ptr<const Object> (Bundle::*find)(const QString&) const)
{
    const Promise<std::shared_ptr<const Object>> object;
    offMainThread([path] {
        return readBuiltIn(path);
    }).then(nullptr, [object, path, find](const Reading& read) {
        if (!read.error.isEmpty())
            log::error(read.error);
        // A failed read or an unknown name resolves with null instead of rejecting, so callers
        // must test the object and not wait for a failure.
        object.resolve(read.bundle ? std::invoke(find, *read.bundle, path.section('/', -1)) : nullptr);
    });
    return object;
}

} // namespace

Promise<std::shared_ptr<const Picture>> builtInPictureAside(const QString& path)
{
    return builtInAside(path, &Bundle::picture);
}

Promise<std::shared_ptr<const world::Node>> builtInModelAside(const QString& path)
{
    return builtInAside(path, &Bundle::model);
}

} // namespace velk::bundle
