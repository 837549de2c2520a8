import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A tip or a warning set in the flow of a page.
Rectangle {
    id: notice

    property alias text: label.text
    property alias glyph: icon.glyph
    property alias tone: shade.kind

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 2 * Theme.medium
    radius: Theme.radius
    color: shade.fill

    Tone { id: shade }
    RowLayout {
        id: row
        x: Theme.medium
        y: Theme.medium
        width: notice.width - 2 * Theme.medium
        spacing: Theme.medium

        Icon { id: icon; Layout.alignment: Qt.AlignTop; glyph: "info_outline"; size: 20; color: shade.ink }
        Label { id: label; role: Label.Caption; color: Surface.text }
    }
}
