import QtQuick
import QtQuick.Layouts
import velkcup.kit

// The controller sets `checked`; a tap only emits `clicked`.
Tappable {
    id: tab

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    horizontalPadding: Theme.small
    Accessible.role: Accessible.PageTab
    Accessible.checked: checked

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            visible: tab.checked
            radius: tab.radius - 3
            color: Theme.accent
        }
    }
    contentItem: Label {
        text: tab.text
        role: Label.Strong
        font.pixelSize: 14
        color: tab.checked ? Theme.accentInk : Surface.muted
        centred: true
        lines: 2
        // Where a label is too long for its tab, it takes a second line between words, then shrinks before it
        // is cut: a word is never split.
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 11
        verticalAlignment: Text.AlignVCenter
    }
}
