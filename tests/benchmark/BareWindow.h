#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

namespace velk::bench {

/// A window of plain Qt Quick beside the app's, from QML whose root is a Window: what a figure of the app is
/// set against. It is shown once made.
class BareWindow {
public:
    explicit BareWindow(const QByteArray& qml);
    ~BareWindow();

    QQuickWindow& window() const { return *m_window; }
    QQmlEngine& engine() { return m_engine; }
    QObject& find(const char* name) const;

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace velk::bench
