import QtQuick
import velkcup.kit

// A tutorial bubble with an arrow on its top edge, or on its bottom edge when `pointsDown`.
Rectangle {
    id: hint

    property alias text: label.text
    // Where the arrow is, from the left edge.
    property real arrowX: width / 2
    property bool pointsDown: false

    z: 5
    implicitWidth: Math.min(label.implicitWidth, 240) + 2 * Theme.medium
    implicitHeight: label.implicitHeight + 2 * Theme.small
    radius: Theme.medium
    color: Theme.accent

    Rectangle {
        x: hint.arrowX - width / 2
        y: (hint.pointsDown ? hint.height : 0) - height / 2
        width: 12
        height: 12
        radius: 2
        rotation: 45
        color: hint.color
    }
    Label {
        id: label
        anchors.centerIn: parent
        width: hint.width - 2 * Theme.medium
        role: Label.Caption
        font.weight: Font.Medium
        color: Theme.accentInk
    }
}
