pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A card over its own dimmer, hidden until the controller shows it. Children follow the `text` in a column,
// before what the kind of popup adds (its buttons).
// The popup shown last is on top.
// Most popups are never shown, so the card is made when first shown. The children are made with the scene
// and wait out of sight until then; a `content` is made with the card, and a controller's handles on what it
// holds are bound then (see Handles.h).
Dimmer {
    id: popup

    default property alias items: given.data
    property string title
    property alias text: message.text
    // The object name of the message, for a controller that writes it.
    property alias textName: message.objectName
    property string glyph
    property int tone: Tone.Accent
    // What a kind of popup puts after the children (its buttons), made with the card.
    property list<Component> ownItems
    // Made with the card, before the children.
    property Component content
    property Item card: null
    // What the controller's handles wait for before they bind what `content` holds.
    readonly property bool deferred: card === null

    visible: false
    z: 10
    Surface.dark: false
    Accessible.role: Accessible.Dialog
    Accessible.name: title
    function make() {
        if (!card)
            card = cardMaker.createObject(popup);
    }

    Component.onCompleted: if (visible) make()
    onVisibleChanged: {
        if (!visible || !parent)
            return;
        make();
        z = 1 + Math.max(10, ...Array.from(parent.visibleChildren, other => other === popup ? 0 : other.z));
        forceActiveFocus();
        entrance.restart();
    }

    // The message's text, where a controller finds it before the card is made.
    Item { id: message; property string text }
    Item { id: given; visible: false }

    NumberAnimation { id: entrance; target: popup.card; property: "opacity"; from: 0; to: 1; duration: Theme.quick }

    Component {
        id: cardMaker

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.wide, 380)
            height: Math.min(column.implicitHeight, parent.height - 2 * Theme.wide)
            radius: Theme.largeRadius
            color: Surface.card
            Component.onCompleted: {
                const layout = disc.parent;
                if (popup.content)
                    popup.content.createObject(layout);
                for (const item of Array.from(given.children))
                    item.parent = layout;
                for (let i = 0; i < popup.ownItems.length; ++i)
                    popup.ownItems[i].createObject(layout);
            }

            ScrollColumn {
                id: column
                anchors.fill: parent
                margin: Theme.wide
                spacing: Theme.medium

                IconDisc { id: disc; Layout.alignment: Qt.AlignHCenter; visible: popup.glyph !== ""; glyph: popup.glyph; tone: popup.tone; size: 56 }
                Label { visible: text !== ""; role: Label.Heading; font.pixelSize: 19; centred: true; text: popup.title }
                Label { Layout.bottomMargin: Theme.small; visible: text !== ""; color: Surface.muted; centred: true; text: message.text }
            }
        }
    }
}
