#pragma once

#include "frame/core/SceneNames.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace velk {

/// The running app: its window, its long-lived objects and its first scene. Services provided before it is
/// made (a data folder, played devices) are used in place of the usual ones; all of them end with it.
class App {
public:
    static constexpr QSize phoneSize{414, 736};

    explicit App(const QString& firstScene = SceneNames::DEMARRAGE, QSize size = phoneSize);
    ~App();

    QQuickWindow& window() const { return *m_window; }

private:
    void openWindow(QSize size);
    void measureScreen() const;

    std::unique_ptr<QQmlEngine> m_engine = std::make_unique<QQmlEngine>();
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace velk
