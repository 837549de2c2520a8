import QtQuick
import velkcup.kit

// `text` is not drawn: it is the accessible name.
Tappable {
    id: button

    property string glyph
    property color color: Surface.text
    property color fill: Theme.clear
    property int glyphSize: 24

    radius: height / 2
    background: Rectangle { radius: button.radius; color: button.fill }
    contentItem: Icon { glyph: button.glyph; size: button.glyphSize; color: button.color }
}
