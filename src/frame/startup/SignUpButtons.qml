import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit

// The start page's ways in for a newcomer.
ColumnLayout {
    id: buttons

    required property VelkUIDemarrage controller

    width: parent.width
    spacing: Theme.medium

    Button {
        objectName: "SinscrireButton"
        text: qsTrId("StartWithCode")
        glyph: "dialpad"
        onClicked: buttons.controller.SinscrireButton()
    }
    Button {
        objectName: "Inscription1Button"
        kind: Button.Secondary
        text: qsTrId("StartSignUp")
        onClicked: buttons.controller.Inscription1Button()
    }
}
