import QtQuick
import QtQuick.Layouts
import velkcup.kit

Tappable {
    id: item

    property string glyph
    property bool selected: false

    Layout.fillWidth: true
    horizontalPadding: Theme.medium
    tag: objectName

    background: Rectangle {
        objectName: item.selected ? "Selected" : "NotSelected"
        radius: item.radius
        color: item.selected ? Theme.accentSoft : Theme.clear
    }
    contentItem: RowLayout {
        spacing: Theme.large

        Icon { glyph: item.glyph; size: 22; color: item.selected ? Surface.highlight : Surface.muted }
        Label { text: item.text; font.weight: Font.Medium; lines: 1; color: item.selected ? Surface.highlight : Surface.text }
    }
}
