import QtQuick
import velkcup.kit

Item {
    id: icon

    // A Material Icons name, such as "search".
    property alias glyph: face.text
    property alias color: face.color
    property int size: 24

    implicitWidth: size
    implicitHeight: size

    Text {
        id: face
        anchors.centerIn: parent
        textFormat: Text.PlainText
        color: Surface.text
        font.family: "Material Icons"
        font.pixelSize: icon.size
        // Distance fields round off the thin strokes of small icons.
        renderTypeQuality: Text.HighRenderTypeQuality
    }
}
