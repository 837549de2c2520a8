import QtQuick
import velkcup.frame
import velkcup.kit

Scene {
    id: scene

    required property VelkUINoConnexion controller

    Popup {
        visible: true
        glyph: "wifi_off"
        title: qsTrId("NoConnection")
        text: qsTrId("NoConnectionAdvice")

        Button {
            objectName: "ButtonRetry"
            text: qsTrId("Retry")
            glyph: "refresh"
            onClicked: scene.controller.ButtonRetry()
        }
        Label { objectName: "ErrorMessage"; role: Label.Caption; font.pixelSize: Theme.overlineSize; centred: true }
    }
}
