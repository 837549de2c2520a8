import QtQuick
import velkcup.kit

// A switch whose two faces are named objects with a handler each. Only the controller changes `checked`.
Switch {
    property string nameWhenOn
    property string nameWhenOff

    // The face that was showing was tapped.
    signal tappedOn
    signal tappedOff

    checkable: false
    onClicked: checked ? tappedOn() : tappedOff()

    Item { objectName: parent.checked ? parent.nameWhenOn : parent.nameWhenOff; anchors.fill: parent }
}
