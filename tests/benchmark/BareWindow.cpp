/*
 * Opens a window from QML text and waits until it is really on the screen, so that measuring can
 * begin as soon as the constructor returns. A text that fails to load, a window that never shows
 * and a name that is not found each end in a DriveError. bareList() writes the QML for one such
 * window, with a list in it.
 */
#include "benchmark/BareWindow.h"

#include "drive/Driver.h"
#include "support/Support.h"

#include <QQmlComponent>

namespace velk::bench {

BareWindow::BareWindow(const QByteArray& qml)
{
    QQmlComponent component(&m_engine);
    component.setData(qml, {});
    // The cast also gives null for a root that is not a window, so both cases end in the error
    // below.
    m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
    if (!m_window)
        throw drive::DriveError("the bare window: " + component.errorString());
    m_window->show();
    // show() only asks for the window; its exposure comes later, with the events.
    if (!test::eventually([this] { return m_window->isExposed(); }))
        throw drive::DriveError("the bare window does not show");
}

BareWindow::~BareWindow() = default;

QObject& BareWindow::find(const char* name) const
{
    auto* found = m_window->findChild<QObject*>(name);
    if (!found)
        throw drive::DriveError(QString("no %1 in the bare window").arg(name));
    return *found;
}

// Fills a template by plain text replacement, in order, so a placeholder inside an inserted text
// is replaced by the later steps too. A model of `1000` becomes `model: 1000`.
QByteArray bareList(const BareList& list)
{
    return QByteArray(R"(
    import QtQuick
    Window {
        width: 414; height: 736; color: "white"
        %settings
        ListView {
            id: list
            objectName: "list"
            anchors.fill: parent
            %model
            spacing: 8
            reuseItems: true
            delegate: Rectangle {
                required property %input
                width: ListView.view.width; height: 112; radius: 12; color: "#eeeeee"
                Rectangle { x: 8; y: 8; width: 96; height: 96; radius: 8; color: "#cccccc" }
                Column {
                    x: 120; y: 16; spacing: 4
                    Text { text: %title; font.pixelSize: 16; font.bold: true }
                    Text { text: %subtitle; font.pixelSize: 12 }
                }
            }
        }
    })")
        .replace("%settings", list.settings)
        .replace("%model", list.model.isEmpty() ? QByteArray() : "model: " + list.model)
        .replace("%input", list.input)
        .replace("%title", list.title)
        .replace("%subtitle", list.subtitle);
}

} // namespace velk::bench
