#pragma once

#include <QByteArray>
#include <QString>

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

    /// A value file holds one text. This gives it without line ends; null when missing or unreadable.
    QString readValue(const QString& name) const;
    /// A value file is created with a line end and overwritten without one.
    bool writeValue(const QString& name, const QString& value, Access access = Access::Usual);

    /// Why the latest write or removal that failed did.
    const QString& lastError() const { return m_lastError; }

private:
    bool fail(const QString& action, const QString& name, const QString& reason);

    QString m_root;
    QString m_lastError;
};

} // namespace velk
