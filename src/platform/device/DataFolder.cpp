#include "platform/device/DataFolder.h"

#include "platform/device/Log.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace velk {

DataFolder::DataFolder() : DataFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) {}

DataFolder::DataFolder(QString root) : m_root(std::move(root)) {}

QString DataFolder::path(const QString& name) const
{
    return m_root + '/' + name;
}

bool DataFolder::exists(const QString& name) const
{
    return QFileInfo(path(name)).isFile();
}

std::optional<QByteArray> DataFolder::read(const QString& name) const
{
    QFile file(path(name));
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    if (file.exists())
        log::warning("DataFolder | cannot read " + path(name) + ": " + file.errorString());
    return std::nullopt;
}

bool DataFolder::write(const QString& name, const QByteArray& content, Access access)
{
    QFileInfo(path(name)).dir().mkpath(".");
    QSaveFile file(path(name));
    const bool written =
        file.open(QIODevice::WriteOnly) &&
        (access == Access::Usual || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
        file.write(content) == content.size() && file.commit();
    return written || fail("write", name, file.errorString());
}

bool DataFolder::remove(const QString& name)
{
    QFile file(path(name));
    return !file.exists() || file.remove() || fail("remove", name, file.errorString());
}

QString DataFolder::readValue(const QString& name) const
{
    const auto content = read(name);
    return content ? QString("").append(QString::fromUtf8(*content)).remove('\r').remove('\n') : QString();
}

bool DataFolder::writeValue(const QString& name, const QString& value, Access access)
{
    return write(name, exists(name) ? value.toUtf8() : value.toUtf8() + '\n', access);
}

bool DataFolder::fail(const QString& action, const QString& name, const QString& reason)
{
    m_lastError = reason;
    log::error("DataFolder | cannot " + action + ' ' + path(name) + ": " + reason);
    return false;
}

} // namespace velk
