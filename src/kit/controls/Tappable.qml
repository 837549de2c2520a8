import QtQuick
import QtQuick.Templates as T
import velkcup.kit

// The base of all that is tapped: keyboard focus with its ring, pressed veil, accessible name.
T.AbstractButton {
    id: control

    property real radius: Theme.radius
    property string tag
    // Off, it is out of play: it takes no taps and looks it. Set this rather than `enabled`, which a covered
    // scene turns off for all its controls alike, so that their looks could not tell which are in play.
    property bool available: true

    implicitWidth: Math.max(Theme.tapTarget, implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.tapTarget, implicitBackgroundHeight,
                             implicitContentHeight + topPadding + bottomPadding)
    enabled: available
    focusPolicy: Qt.TabFocus
    hoverEnabled: false
    opacity: available ? 1 : 0.4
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
