#pragma once

#include "platform/scene/Screen.h"
#include "trophy/state/VelkEvent.h"

#include <QtQml/qqmlregistration.h>

namespace velk {

/// Hands over the newest trophy. It also tells the score of the filter panel's hidden game.
class VelkUIRemise : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void Continue();

protected:
    void start() override { _DisplayScene(); }

private:
    Routine _DisplayScene();
    void markDiscovered(const VelkEventPtr& result);

    ui::Picture card{this, "Trophy"};
    ui::Object placeholder{this, "DefaultTrophyImg"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Label Tuasgagne{this, "Tuasgagne"};
    ui::Label eventName{this, "txtEvent"};
};

} // namespace velk
