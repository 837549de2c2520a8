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

/// The QML of a bare window that holds one list, named "list", of the app's row: a card with a picture's
/// place and two lines. `model` is the list's model binding, or empty where `settings` sets it; `title` and
/// `subtitle` are the lines' expressions over the row's `modelData` and `index`.
QByteArray bareList(QByteArrayView settings, QByteArrayView model, QByteArrayView title,
                    QByteArrayView subtitle);

} // namespace velk::bench
