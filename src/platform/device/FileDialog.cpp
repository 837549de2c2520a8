/*
 * Opens a QML file dialog over the app's visible window and answers through a promise. `open` and
 * `save` only choose the properties; `show` builds the dialog and an object that owns it, whose
 * slots resolve the promise with the path and let both go.
 */
#include "platform/device/FileDialog.h"

#include "platform/device/Log.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace velk {
namespace {

// `save` passes a suggestion and so gets the saving mode; `open` passes none and gets the opening
// mode.
constexpr auto dialogSource = R"(
    import QtQml
    import QtQuick.Dialogs
    FileDialog {
        property string suggestion
        fileMode: suggestion ? FileDialog.SaveFile : FileDialog.OpenFile
        acceptLabel: suggestion ? qsTrId("Save") : qsTrId("Choose")
        rejectLabel: qsTrId("Cancel")
        // A file that does not exist yet can only be selected once the mode is known.
        Component.onCompleted: if (suggestion) selectedFile = suggestion
    })";

QQuickWindow* appWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

/// The engine that made the window or, for a window made in C++, its content.
QQmlEngine* engineOf(const QQuickWindow& window)
{
    QQmlEngine* engine = qmlEngine(&window);
    // The first engine found wins; later items leave it as it is.
    for (const QQuickItem* item : window.contentItem()->childItems())
        engine = engine ? engine : qmlEngine(item);
    return engine;
}

} // namespace

Promise<QString> FileDialog::open(const QString& folder, const QString& nameFilter, const QString& title)
{
    QVariantMap properties{{"currentFolder", QUrl::fromLocalFile(folder)},
                           {"nameFilters", QStringList{nameFilter}}};
    if (!title.isEmpty())
        properties.insert("title", title);
    return show(properties);
}

Promise<QString> FileDialog::save(const QString& suggestedPath)
{
    // For "/tmp/plan.png", the dialog starts in "/tmp" and the default suffix is "png".
    const QFileInfo file(suggestedPath);
    return show({{"suggestion", QUrl::fromLocalFile(suggestedPath).toString()},
                 {"currentFolder", QUrl::fromLocalFile(file.path())},
                 {"defaultSuffix", file.suffix()}});
}

QString FileDialog::userFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

Promise<QString> FileDialog::show(QVariantMap properties)
{
    QQuickWindow* window = appWindow();
    QQmlEngine* engine = window ? engineOf(*window) : nullptr;
    // The caller gets an answer here too, so that it does not wait for a dialog that cannot open.
    if (!engine)
        return Promise<QString>::resolved({});

    QQmlComponent component(engine);
    component.setData(dialogSource, {});
    properties.insert("parentWindow", QVariant::fromValue<QWindow*>(window));
    // The properties are set before the component completes, so that its handler already sees the
    // suggestion.
    QObject* dialog = component.createWithInitialProperties(properties);
    if (!dialog) {
        log::error("FileDialog | " + component.errorString());
        return Promise<QString>::resolved({});
    }

    // The window owns this object and it owns the dialog, so both go if the window does.
    auto* self = new FileDialog(window);
    self->m_dialog = dialog;
    dialog->setParent(self);
    // The dialog's class is private to Qt, so it is reached by name.
    connect(dialog, SIGNAL(accepted()), self, SLOT(accept()));
    connect(dialog, SIGNAL(rejected()), self, SLOT(reject()));
    QMetaObject::invokeMethod(dialog, "open");
    return self->m_choice;
}

void FileDialog::accept()
{
    finish(m_dialog->property("selectedFile").toUrl().toLocalFile());
}

void FileDialog::reject()
{
    finish({});
}

void FileDialog::finish(const QString& path)
{
    // Deleted later, not here: this runs inside a signal of the dialog, which goes with its owner.
    deleteLater();
    m_choice.resolve(path);
}

} // namespace velk
