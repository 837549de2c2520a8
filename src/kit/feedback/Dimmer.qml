import QtQuick
import velkcup.kit

// Darkens what is beneath it and takes its taps.
FocusScope {
    id: dimmer

    property alias color: veil.color

    signal clicked

    anchors.fill: parent

    Rectangle {
        id: veil
        objectName: "PanelOpacite"
        anchors.fill: parent
        color: Theme.dimmer

        MouseArea {
            anchors.fill: parent
            onClicked: dimmer.clicked()
            onWheel: wheel => wheel.accepted = true
        }
    }
}
