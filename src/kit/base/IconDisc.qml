import QtQuick
import velkcup.kit

// An icon on a tinted disc.
Rectangle {
    id: disc

    property alias glyph: icon.glyph
    property int size: 40
    property int tone: Tone.Accent

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: shade.fill

    Tone { id: shade; kind: disc.tone }
    Icon { id: icon; anchors.centerIn: parent; size: disc.size * 0.55; color: shade.ink }
}
