import QtQuick
import QtQuick.Layouts
import velkcup.kit

// Says why there is nothing here. Children, such as a button, follow the text.
ColumnLayout {
    property alias glyph: disc.glyph
    property alias tone: disc.tone
    property alias title: title.text
    property alias text: message.text

    spacing: Theme.small

    IconDisc { id: disc; Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: Theme.small; size: 72; tone: Tone.Neutral }
    Label { id: title; visible: text !== ""; role: Label.Heading; centred: true }
    Label { id: message; visible: text !== ""; color: Surface.muted; centred: true }
}
