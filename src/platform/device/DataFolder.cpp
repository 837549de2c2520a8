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

namespace {

/// Writes a temporary file, syncs it once and renames it over the old one.
std::optional<QString> replace(const QString& path, const QByteArray& content, DataFolder::Access access)
{
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) &&
        (access == DataFolder::Access::Usual || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
        file.write(content) == content.size() && file.commit();
    return written ? std::nullopt : std::optional(file.errorString());
}

} // namespace

bool DataFolder::write(const QString& name, const QByteArray& content, Access access)
{
    const std::optional<QString> error = replace(path(name), content, access);
    return !error || fail("write", name, *error);
}

std::optional<QString> DataFolder::writeAside(const QString& name, const QByteArray& content) const
{
    return replace(path(name), content, Access::Usual);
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
