import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.frame

// Says that a list could not be read, and reads it again. Centred over an empty list, or `brief`, in the flow
// of a page, under what was read of it.
ColumnLayout {
    id: piece

    required property ListRead read
    property string text
    property bool brief: false

    visible: read.failed
    spacing: brief ? 0 : Theme.small

    Notice { visible: piece.brief; glyph: "cloud_off"; tone: Tone.Danger; text: piece.text }
    EmptyState { Layout.fillWidth: true; visible: !piece.brief; glyph: "cloud_off"; text: piece.text }
    ReadAgainButton { onClicked: piece.read.readAgain() }
}
