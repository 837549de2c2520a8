#pragma once

#include "platform/scene/Screen.h"

#include <QtQml/qqmlregistration.h>

namespace velk {

/// Tells how much the newest trophy weighs before it is downloaded. No screen leads to it.
class VelkUIRemisePoids : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void Download();
    Q_INVOKABLE void Return();

protected:
    void start() override;

private:
    ui::Label WeightText{this, "WeightText"};
};

} // namespace velk
