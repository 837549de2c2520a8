import QtQuick
import velkcup.kit

// A word or a count in a tinted pill.
Rectangle {
    id: badge

    property alias text: label.text
    property string glyph
    property alias tone: shade.kind

    implicitWidth: Math.max(implicitHeight, row.implicitWidth + 2 * Theme.small)
    implicitHeight: 24
    radius: height / 2
    // Solid, so that it reads the same over a picture.
    color: Qt.tint(Surface.card, shade.fill)

    Tone { id: shade }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.tiny

        Icon { anchors.verticalCenter: parent.verticalCenter; visible: badge.glyph !== ""; glyph: badge.glyph; size: 14; color: shade.ink }
        Label { id: label; role: Label.Strong; font.pixelSize: 12; color: shade.ink; lines: 1 }
    }
}
