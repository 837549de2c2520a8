import QtQuick
import QtQuick.Layouts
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

        Label { objectName: "ErrorMessage"; Layout.bottomMargin: Theme.small; role: Label.Caption; centred: true }
        Button {
            objectName: "ButtonRetry"
            text: qsTrId("Retry")
            glyph: "refresh"
            onClicked: scene.controller.ButtonRetry()
        }
    }
}
