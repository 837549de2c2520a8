import QtQuick
import velkcup.kit
import velkcup.wizard

Scene {
    id: scene

    required property VelkTrialCreateSaveErrorManager controller

    SaveFailedPopup {
        objectName: "SaveFailed"
        visible: true
        cause: scene.controller.cause
        cancelText: qsTrId("WizardQuit")
        onConfirmed: scene.controller.onRetry()
        onCancelled: scene.controller.onQuit()
    }
}
