import QtQuick
import QtQuick.Templates as T
import velkcup.kit

// The base of all that is tapped: keyboard focus with its ring, pressed veil, accessible name.
T.AbstractButton {
    id: control

    property real radius: Theme.radius
    property string tag
    // A covered scene is disabled as a whole, which must not grey its controls.
    readonly property bool unavailable: !enabled && parent !== null && parent.enabled

    implicitWidth: Math.max(Theme.tapTarget, implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.tapTarget, implicitBackgroundHeight,
                             implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.TabFocus
    hoverEnabled: false
    opacity: unavailable ? 0.4 : 1
    Accessible.role: Accessible.Button
    Accessible.name: text

    // Ends a field's edit before the tap acts, but not on the press, when it could move things under the finger.
    onReleased: forceActiveFocus(visualFocus ? Qt.TabFocusReason : Qt.MouseFocusReason)
    Keys.onReturnPressed: clicked()

    Rectangle {
        anchors.fill: parent
        z: 1
        visible: control.down || control.visualFocus
        radius: control.radius
        color: control.down ? Surface.wash : Theme.clear
        border.color: Surface.highlight
        border.width: control.visualFocus ? 2 : 0
    }
}
