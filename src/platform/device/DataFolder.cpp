/*
 * Reads, replaces and removes files below one root folder, either at once or later on the worker's
 * Files lane. Changes asked of the lane are noted by name in a record that reads consult before
 * the disk, so a file looks changed as soon as the change is asked. An immediate change first
 * cancels those still waiting for the same file. The map of waiting changes is used without a
 * lock, so calls that touch it belong on the thread where the lane's completions run.
 */
#include "platform/device/DataFolder.h"

#include "platform/async/Worker.h"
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

// A waiting removal hides a file that is still on the disk, and a waiting write shows one that is
// not there yet.
bool DataFolder::exists(const QString& name) const
{
    if (const Change* change = coming(name))
        return change->content.has_value();
    return QFileInfo(path(name)).isFile();
}

std::optional<QByteArray> DataFolder::read(const QString& name) const
{
    if (const Change* change = coming(name))
        return change->content;
    QFile file(path(name));
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    // A missing file is an ordinary answer; only one that exists but cannot be opened is logged.
    if (file.exists())
        log::warning("DataFolder | cannot read " + path(name) + ": " + file.errorString());
    return std::nullopt;
}

namespace {

void logFailure(const QString& action, const QString& path, const QString& reason)
{
    log::error("DataFolder | cannot " + action + ' ' + path + ": " + reason);
}

// A file that is already gone counts as removed, so removing twice succeeds.
std::optional<QString> removeFile(const QString& path)
{
    QFile file(path);
    return !file.exists() || file.remove() ? std::nullopt : std::optional(file.errorString());
}

/// Writes a temporary file, syncs it once and renames it over the old one.
std::optional<QString> replace(const QString& path, const QByteArray& content, DataFolder::Access access)
{
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    // Each step runs only if the one before succeeded. Owner-only permissions are set before the
    // content goes in, and without the commit the old file stays as it was.
    const bool written =
        file.open(QIODevice::WriteOnly) &&
        (access == DataFolder::Access::Usual || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
        file.write(content) == content.size() && file.commit();
    return written ? std::nullopt : std::optional(file.errorString());
}

} // namespace

bool DataFolder::write(const QString& name, const QByteArray& content, Access access)
{
    const std::optional<QString> error =
        overtaking(name, [&] { return replace(path(name), content, access); });
    return !error || fail("write", name, *error);
}

std::optional<QString> DataFolder::writeAside(const QString& name, const QByteArray& content) const
{
    return replace(path(name), content, Access::Usual);
}

bool DataFolder::remove(const QString& name)
{
    const std::optional<QString> error = overtaking(name, [&] { return removeFile(path(name)); });
    return !error || fail("remove", name, *error);
}

Promise<bool> DataFolder::writeSoon(const QString& name, const QByteArray& content, Access access)
{
    return askLane(name, content, access);
}

Promise<bool> DataFolder::removeSoon(const QString& name)
{
    return askLane(name, std::nullopt, Access::Usual);
}

Promise<bool> DataFolder::askLane(const QString& name, std::optional<QByteArray> content, Access access)
{
    const Promise<bool> landed;
    const quint64 job = ++m_coming->lastJob;
    // If job 4 still waits when job 5 is asked for the same file, 5 takes over the entry; 4 still
    // runs first, and its completion leaves the entry alone.
    m_coming->changes[name] = {job, content};
    // Both functions hold copies and the shared record, not `this`, so they can run after the
    // folder object is gone.
    detail::runOnWorker(
        [coming = m_coming, name, file = path(name), job, content, access]() -> detail::Made {
            // Held from the check to the end of the change: otherwise an immediate write could
            // slip in between and be overwritten by this older content.
            const std::scoped_lock held(coming->disk);
            if (const auto dropped = coming->dropped.find(name);
                dropped != coming->dropped.end() && job <= dropped->second)
                return std::make_shared<QString>();
            const auto error = content ? replace(file, *content, access) : removeFile(file);
            return error ? std::make_shared<QString>(*error) : nullptr;
        },
        [coming = m_coming, file = path(name), name, job, removal = !content,
         landed](const detail::Made& error) {
            // Until the latest change asked has landed, it is what the folder holds.
            auto& changes = coming->changes;
            if (const auto latest = changes.find(name); latest != changes.end() && latest->second.job == job)
                changes.erase(latest);
            // An empty reason is a change dropped for a later one.
            if (const auto* reason = static_cast<const QString*>(error.get()); reason && !reason->isEmpty())
                logFailure(removal ? "remove" : "write", file, *reason);
            landed.resolve(!error);
        },
        detail::Lane::Files);
    return landed;
}

std::optional<QString> DataFolder::overtaking(const QString& name,
                                              const std::function<std::optional<QString>()>& change)
{
    // No entry means that the lane's changes to this file have landed or will be skipped, so there
    // is nothing to drop.
    const auto waiting = m_coming->changes.find(name);
    if (waiting == m_coming->changes.end())
        return change();
    const std::scoped_lock held(m_coming->disk);
    // Marking the latest job covers the earlier ones: with 7 marked, 5 and 7 are skipped, while a
    // change asked later gets at least 8 and runs.
    m_coming->dropped[name] = waiting->second.job;
    m_coming->changes.erase(waiting);
    return change();
}

const DataFolder::Change* DataFolder::coming(const QString& name) const
{
    const auto change = m_coming->changes.find(name);
    return change != m_coming->changes.end() ? &change->second : nullptr;
}

QString DataFolder::readValue(const QString& name) const
{
    const auto content = read(name);
    // Line ends go wherever they stand, so two lines are joined into one.
    return content ? QString("").append(QString::fromUtf8(*content)).remove('\r').remove('\n') : QString();
}

bool DataFolder::writeValue(const QString& name, const QString& value, Access access)
{
    return write(name, valueBytes(name, value), access);
}

Promise<bool> DataFolder::writeValueSoon(const QString& name, const QString& value, Access access)
{
    return writeSoon(name, valueBytes(name, value), access);
}

QByteArray DataFolder::valueBytes(const QString& name, const QString& value) const
{
    // `exists` counts waiting changes too: a new file given "on" and then "off" gets "on" with a
    // line end first, and then "off" without one.
    return exists(name) ? value.toUtf8() : value.toUtf8() + '\n';
}

bool DataFolder::fail(const QString& action, const QString& name, const QString& reason)
{
    m_lastError = reason;
    logFailure(action, path(name), reason);
    return false;
}

} // namespace velk
