import QtQuick
import QtQuick.Layouts
import velkcup.kit

// The lines above a trophy. They close up when one is empty, and make room for children at the end.
ColumnLayout {
    id: caption

    // Of every line but the event's: opaque black over a light background, opaque white over a dark one.
    property color ink: Surface.dark ? Theme.white : Theme.black

    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.min(parent.width, Theme.readableWidth) - 2 * Theme.wide
    spacing: Theme.tiny

    Label {
        id: title
        objectName: "TextEvent"
        Layout.bottomMargin: chip.visible ? Theme.small : 0
        // The event's name keeps the stage's colour on a light background too, on a chip of the stage's.
        Surface.dark: true
        role: Label.Title
        // Smaller where the name would take two lines at full size, which a narrow phone's stage makes more
        // likely, so that the lines leave the trophy room.
        font.pixelSize: text.length > 30 || whole.advanceWidth > caption.width ? 20 : 24
        color: Surface.highlight
        centred: true
        lines: 2

        TextMetrics { id: whole; font.family: Theme.sans; font.pixelSize: 24; font.weight: Font.Bold; text: title.text }
        Rectangle {
            id: chip
            z: -1
            visible: !caption.Surface.dark && title.text !== ""
            anchors.centerIn: parent
            width: Math.min(title.contentWidth + 2 * Theme.medium, caption.width + Theme.wide)
            height: title.contentHeight + Theme.small
            radius: Theme.radius
            color: Surface.card
        }
    }
    Label { objectName: "TextEpreuve"; Layout.bottomMargin: Theme.small; color: caption.ink; centred: true; lines: 1 }
    Label { objectName: "TextEquipe"; visible: text !== ""; role: Label.Strong; color: caption.ink; centred: true; lines: 1 }
    Label { objectName: "TextUser"; role: Label.Heading; font.pixelSize: 19; color: caption.ink; centred: true; lines: 1 }
    Label { objectName: "TextPlace"; font.pixelSize: 17; color: caption.ink; centred: true; lines: 1 }
}
