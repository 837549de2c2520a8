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

/// A bare window that holds one list, named "list", of the app's row: a card with a picture's place and two
/// lines.
struct BareList {
    QByteArray settings; ///< More of the window.
    QByteArray model;    ///< The list's model binding; empty where `settings` sets it.
    QByteArray input;    ///< The one required property of the row, such as "int index".
    QByteArray title;    ///< The lines' expressions over that property.
    QByteArray subtitle;
};
/// Its QML.
QByteArray bareList(const BareList& list);

} // namespace velk::bench
