import QtQuick
import velkcup.collection
import velkcup.kit

ConfirmPopup {
    required property CategoryGridScreen controller

    objectName: "CanvasDeleteTuto"
    destructive: true
    title: qsTrId("CategoryDeleteTitle")
    textName: "Txtetesvoussur"
    onConfirmed: controller.hideDeleteTuto(true)
    onCancelled: controller.hideDeleteTuto(false)
}
