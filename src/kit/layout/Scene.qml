import QtQuick

// The root of every scene. It draws nothing, and lets no tap through to the scenes beneath.
FocusScope {
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
        z: -100
        // A tap on nothing ends the current edit.
        onPressed: forceActiveFocus()
        onWheel: wheel => wheel.accepted = true
    }
}
