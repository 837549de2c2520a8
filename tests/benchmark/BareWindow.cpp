#include "benchmark/BareWindow.h"

#include "drive/Driver.h"
#include "support/Support.h"

#include <QQmlComponent>

namespace velk::bench {

BareWindow::BareWindow(const QByteArray& qml)
{
    QQmlComponent component(&m_engine);
    component.setData(qml, {});
    m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
    if (!m_window)
        throw drive::DriveError("the bare window: " + component.errorString());
    m_window->show();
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

} // namespace velk::bench
