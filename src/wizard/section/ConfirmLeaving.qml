import QtQuick
import velkcup.kit
import velkcup.wizard

Scene {
    id: scene

    required property VelkUIPopupConfirmerOK controller

    ConfirmPopup {
        visible: true
        title: qsTrId("WizardLeave")
        text: qsTrId("WizardLeaveAdvice")
        confirmText: qsTrId("WizardLeaveAnyway")
        cancelText: qsTrId("WizardStay")
        onConfirmed: scene.controller.OnClickContinue()
        onCancelled: scene.controller.OnClickCancel()
    }
}
