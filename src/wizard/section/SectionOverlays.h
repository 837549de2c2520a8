#pragma once

#include "platform/scene/Screen.h"

#include <functional>

namespace velk {

/// Opens the overlay that tells of a failed save; its retry runs `retry` while `owner` is there.
void offerSaveRetry(const QObject* owner, const std::function<void()>& retry);

/// Tells that a section could not be saved.
class VelkTrialCreateSaveErrorManager : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(QString cause READ cause CONSTANT)

public:
    QString cause() const;
    Q_INVOKABLE void onRetry();
    Q_INVOKABLE void onQuit();
};

/// Asks before a changed section is left without saving.
class VelkUIPopupConfirmerOK : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void OnClickContinue();
    Q_INVOKABLE void OnClickCancel() { unloadScene(); }
};

} // namespace velk
