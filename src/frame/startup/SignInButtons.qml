import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit

// The start page's ways in for someone who has an account, or a look at the demonstration.
ColumnLayout {
    id: buttons

    required property VelkUIDemarrage controller

    width: parent.width
    spacing: Theme.medium

    Button {
        objectName: "ConnexionButton"
        kind: Button.Secondary
        text: qsTrId("StartSignIn")
        onClicked: buttons.controller.ConnexionButton()
    }
    Button {
        objectName: "DemoButton"
        kind: Button.Quiet
        text: qsTrId("StartDemo")
        onClicked: buttons.controller.DemoButton()
    }
}
