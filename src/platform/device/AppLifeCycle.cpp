#include "platform/device/AppLifeCycle.h"

#include <QGuiApplication>

#include <utility>

namespace velk {

AppLifeCycle::AppLifeCycle()
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &AppLifeCycle::follow);
}

void AppLifeCycle::follow(Qt::ApplicationState state)
{
    // Losing the focus alone, to a dialog for instance, is no pause.
    if (state == Qt::ApplicationInactive)
        return;
    const bool away = state != Qt::ApplicationActive;
    if (std::exchange(m_paused, away) == away)
        return;
    if (away)
        Q_EMIT paused();
    else
        Q_EMIT resumed();
}

} // namespace velk
