import QtQuick
import QtQuick.Layouts
import velkcup.kit

Tappable {
    id: button

    enum Kind { Primary, Secondary, Quiet, Danger }

    property int kind: Button.Primary
    property string glyph
    // Sized to its text, for use inside rows and cards.
    property bool compact: false
    readonly property color ink: [Theme.accentInk, Surface.text, Surface.highlight, Theme.statusInk][kind]

    Layout.fillWidth: !compact
    horizontalPadding: Theme.large
    verticalPadding: Theme.tiny

    background: Rectangle {
        implicitHeight: button.compact || button.kind === Button.Quiet ? Theme.tapTarget : Theme.controlHeight
        radius: button.radius
        color: [Theme.accent, Surface.card, Theme.clear, Theme.danger][button.kind]
        border.color: Surface.line
        border.width: button.kind === Button.Secondary ? 1 : 0
    }
    contentItem: RowLayout {
        spacing: 0

        Item { Layout.fillWidth: true }
        Icon {
            Layout.rightMargin: Theme.small
            visible: button.glyph !== ""
            glyph: button.glyph
            size: 20
            color: button.ink
        }
        Label {
            Layout.maximumWidth: Math.ceil(implicitWidth)
            text: button.text
            role: Label.Strong
            color: button.ink
            centred: true
            lineHeight: 1
            Accessible.ignored: true
        }
        Item { Layout.fillWidth: true }
    }
}
