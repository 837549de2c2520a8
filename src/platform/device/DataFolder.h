#pragma once

#include "platform/async/Promise.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace velk {

/// The folder where the app keeps its files. A failure is logged and answered, never fatal.
/// Names are trusted: one that comes from outside must be checked first.
class DataFolder {
public:
    enum class Access { Usual, OwnerOnly };

    /// The platform's folder for this app.
    DataFolder();
    explicit DataFolder(QString root);

    const QString& root() const { return m_root; }
    QString path(const QString& name) const;
    bool exists(const QString& name) const;

    /// None when the file is missing or unreadable.
    std::optional<QByteArray> read(const QString& name) const;
    /// Replaces the file in one step, so that a crash leaves either the old content or the new.
    bool write(const QString& name, const QByteArray& content, Access access = Access::Usual);
    /// `write` for a thread beside the main one, where nothing is logged: gives why it failed, or none.
    std::optional<QString> writeAside(const QString& name, const QByteArray& content) const;
    /// True when the file is gone afterwards.
    bool remove(const QString& name);

    /// `write` and `remove` beside the main thread, as a disk's sync can take longer than a frame: on one
    /// lane, in the order asked, and finished before the app closes. `read` and `exists` give what was asked
    /// at once; a `write` or `remove` of the same file afterwards drops what is still to come. True once it
    /// has landed, false if it failed.
    Promise<bool> writeSoon(const QString& name, const QByteArray& content, Access access = Access::Usual);
    Promise<bool> removeSoon(const QString& name);

    /// A value file holds one text. This gives it without line ends; null when missing or unreadable.
    QString readValue(const QString& name) const;
    /// A value file is created with a line end and overwritten without one.
    bool writeValue(const QString& name, const QString& value, Access access = Access::Usual);
    Promise<bool> writeValueSoon(const QString& name, const QString& value, Access access = Access::Usual);

    /// Why the latest write or removal that failed did.
    const QString& lastError() const { return m_lastError; }

private:
    /// A change asked of the lane that has not landed yet: the content, or none for a removal.
    struct Change {
        quint64 job;
        std::optional<QByteArray> content;
    };
    struct Coming {
        std::map<QString, Change> changes;
        quint64 lastJob = 0;
        /// Held by the lane while it changes a file, and by the main thread while it drops the changes to
        /// come.
        std::mutex disk;
        /// For each file, the latest change dropped: the lane skips it and those before it.
        std::map<QString, quint64> dropped;
    };
    const Change* coming(const QString& name) const;
    /// Runs `change` of the file now, after the lane's changes to it still to come are dropped.
    std::optional<QString> overtaking(const QString& name,
                                      const std::function<std::optional<QString>()>& change);

    bool fail(const QString& action, const QString& name, const QString& reason);
    QByteArray valueBytes(const QString& name, const QString& value) const;
    Promise<bool> askLane(const QString& name, std::optional<QByteArray> content, Access access);

    QString m_root;
    QString m_lastError;
    std::shared_ptr<Coming> m_coming = std::make_shared<Coming>();
};

} // namespace velk
