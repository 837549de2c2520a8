#pragma once

#include "platform/async/Promise.h"

#include <QStandardPaths>
#include <QVariantMap>

namespace velk {

/// A desktop file dialog over the app's window. It does not block, and answers the chosen path, or an empty
/// one when it is cancelled or there is no window.
class FileDialog : public QObject {
    Q_OBJECT

public:
    static Promise<QString> open(const QString& folder, const QString& nameFilter, const QString& title = {});
    static Promise<QString> save(const QString& suggestedPath);

    /// One of the standard folders, or the home folder when the user has no such folder.
    static QString userFolder(QStandardPaths::StandardLocation location);

private Q_SLOTS:
    void accept();
    void reject();

private:
    using QObject::QObject;

    static Promise<QString> show(QVariantMap properties);
    void finish(const QString& path);

    QObject* m_dialog = nullptr;
    Promise<QString> m_choice;
};

} // namespace velk
