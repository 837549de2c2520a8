#pragma once

#include "platform/scene/Screen.h"

namespace velk {

/// The overlay that tells of a lost connection and repeats what failed.
class VelkUINoConnexion : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void ButtonRetry();

protected:
    void start() override;

private:
    ui::Label ErrorMessage{this, "ErrorMessage"};
};

} // namespace velk
