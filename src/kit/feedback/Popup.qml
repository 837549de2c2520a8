import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A card over its own dimmer, hidden until the controller shows it. Children follow the `text` in a column.
// The popup shown last is on top.
Dimmer {
    id: popup

    default property alias items: column.items
    property alias title: title.text
    property alias text: message.text
    // The object name of the message, for a controller that writes it.
    property alias textName: message.objectName
    property string glyph
    property alias tone: disc.tone

    visible: false
    z: 10
    Surface.dark: false
    Accessible.role: Accessible.Dialog
    Accessible.name: title.text
    onVisibleChanged: {
        if (!visible || !parent)
            return;
        z = 1 + Math.max(10, ...Array.from(parent.visibleChildren, other => other === popup ? 0 : other.z));
        forceActiveFocus();
        entrance.restart();
    }

    NumberAnimation { id: entrance; target: card; property: "opacity"; from: 0; to: 1; duration: Theme.quick }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.wide, 380)
        height: Math.min(column.implicitHeight, parent.height - 2 * Theme.wide)
        radius: Theme.largeRadius
        color: Surface.card

        ScrollColumn {
            id: column
            anchors.fill: parent
            margin: Theme.wide
            spacing: Theme.medium

            IconDisc { id: disc; Layout.alignment: Qt.AlignHCenter; visible: popup.glyph !== ""; glyph: popup.glyph; size: 56 }
            Label { id: title; visible: text !== ""; role: Label.Heading; font.pixelSize: 19; centred: true }
            Label { id: message; Layout.bottomMargin: Theme.small; visible: text !== ""; color: Surface.muted; centred: true }
        }
    }
}
