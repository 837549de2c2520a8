import QtQuick
import velkcup.frame
import velkcup.kit

// The header icon that leads to the other view of the collection.
RouterIcon {
    id: icon

    // A tutorial points at it.
    property bool advertised: false

    fill: advertised ? Theme.accentSoft : Theme.clear

    // A few beats draw the eye; an endless pulse would keep the screen drawing.
    SequentialAnimation on scale {
        running: icon.advertised
        loops: 3
        alwaysRunToEnd: true
        NumberAnimation { to: 1.15; duration: 200 }
        NumberAnimation { to: 1; duration: 200 }
    }
}
