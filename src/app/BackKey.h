#pragma once

#include "platform/device/AppLifeCycle.h"
#include "platform/service/Service.h"

#include <QtQml/qqmlregistration.h>

namespace velk {

/// On every screen, a back key that nothing has used sends the app to the background.
class BackKey : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void press() { service<AppLifeCycle>().sendToBackground(); }
};

} // namespace velk
