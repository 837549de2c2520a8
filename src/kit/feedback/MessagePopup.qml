pragma ComponentBehavior: Bound

import QtQuick
import velkcup.kit

// A popup with one button, named "Close".
Popup {
    id: popup

    property string buttonText: qsTrId("OK")

    signal closed

    ownItems: Component { Button { objectName: "Close"; text: popup.buttonText; onClicked: popup.closed() } }
}
