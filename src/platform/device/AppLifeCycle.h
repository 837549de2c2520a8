#pragma once

#include <QObject>

namespace velk {

/// Tells when the app leaves the foreground and comes back. Tests and tools may emit the signals themselves.
class AppLifeCycle : public QObject {
    Q_OBJECT

public:
    AppLifeCycle();

    /// What Android's back key does. A desktop window stays where it is.
    virtual void sendToBackground() {}

Q_SIGNALS:
    void paused();
    void resumed();
    void lowMemory();

private:
    void follow(Qt::ApplicationState state);

    bool m_paused = false;
};

} // namespace velk
