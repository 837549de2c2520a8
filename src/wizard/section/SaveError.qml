import QtQuick
import velkcup.kit
import velkcup.wizard

Scene {
    id: scene

    required property VelkTrialCreateSaveErrorManager controller

    ConfirmPopup {
        visible: true
        glyph: "cloud_off"
        tone: Tone.Danger
        title: qsTrId("WizardSaveFailed")
        text: qsTrId("WizardSaveFailedAdvice")
        confirmText: qsTrId("Retry")
        cancelText: qsTrId("WizardQuit")
        onConfirmed: scene.controller.onRetry()
        onCancelled: scene.controller.onQuit()
    }
}
