#pragma once

#include "platform/scene/Screen.h"

namespace velk {

/// The about screen and its privacy page.
class VelkUIAPropos : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void ClickMenu();
    Q_INVOKABLE void gotoVelkcupSite();
    Q_INVOKABLE void gotoVelkcupTerms();
    Q_INVOKABLE void gotoRGPD();
    Q_INVOKABLE void gotoOrganizerSpace();
    Q_INVOKABLE void gotoAbout();
};

} // namespace velk
