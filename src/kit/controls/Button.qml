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
    contentItem: Item {
        implicitWidth: caption.implicitWidth + caption.x
        implicitHeight: caption.implicitHeight

        Item {
            anchors.centerIn: parent
            width: caption.x + caption.width
            height: caption.height

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.glyph !== ""
                glyph: button.glyph
                size: 20
                color: button.ink
            }
            Label {
                id: caption
                x: button.glyph === "" ? 0 : 20 + Theme.small
                width: Math.min(Math.ceil(implicitWidth), button.availableWidth - x + 1)
                text: button.text
                role: Label.Strong
                color: button.ink
                centred: true
                lineHeight: 1
                Accessible.ignored: true
            }
        }
    }
}
