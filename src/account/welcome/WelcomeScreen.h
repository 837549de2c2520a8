#pragma once

#include "platform/scene/Screen.h"

namespace velk {

/// Greets a user who came in with a code, on the way to the collection.
class WelcomeScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void entrezButton();

protected:
    void start() override;

private:
    ui::Label txtBonjour{this, "txtBonjour"};
};

} // namespace velk
