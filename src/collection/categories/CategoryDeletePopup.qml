import QtQuick
import velkcup.collection
import velkcup.kit

ConfirmPopup {
    required property CategoryGridScreen controller

    objectName: "CanvasDeleteTuto"
    // The tiles stay in full view behind the question, which still holds their taps.
    color: Theme.clear
    destructive: true
    title: qsTrId("CategoryDeleteTitle")
    textName: "Txtetesvoussur"
    onConfirmed: controller.hideDeleteTuto(true)
    onCancelled: controller.hideDeleteTuto(false)
}
