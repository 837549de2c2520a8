#include "frame/core/Resources.h"

#include <QDir>
#include <QFile>

// Naming the resources keeps the linker from dropping them. Qt's macro only works outside namespaces.
static void linkResources()
{
    Q_INIT_RESOURCE(velk_locales);
    Q_INIT_RESOURCE(velk_files);
}

namespace velk {

std::optional<QByteArray> readResource(const QString& name)
{
    linkResources();
    QFile file(QDir::isAbsolutePath(name) ? name : ":/" + name);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

} // namespace velk
