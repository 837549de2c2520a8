import QtQuick
import velkcup.frame
import velkcup.kit

// A round icon over its caption, at the foot of the stage. A ring, named `ringName`, may be lit around it.
RouterIcon {
    id: action

    property alias ringName: ring.objectName

    implicitWidth: 84
    implicitHeight: 72
    radius: Theme.radius
    background: null

    contentItem: Item {
        Rectangle {
            id: disc
            anchors.horizontalCenter: parent.horizontalCenter
            width: 50
            height: 50
            radius: 25
            color: Qt.alpha(Surface.ground, 0.45)
            border.color: Qt.alpha(action.color, 0.25)

            Icon { anchors.centerIn: parent; glyph: action.glyph; color: action.color }
            Rectangle { id: ring; anchors.fill: parent; visible: false; radius: 25; color: Theme.clear; border.color: Theme.accent; border.width: 2 }
        }
        Label {
            anchors.top: disc.bottom
            anchors.topMargin: Theme.tiny
            width: parent.width
            text: action.text
            font.pixelSize: 12
            font.weight: Font.Medium
            color: action.color
            centred: true
            lines: 1
            Accessible.ignored: true
        }
    }
}
