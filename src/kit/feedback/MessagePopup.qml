import QtQuick
import velkcup.kit

// A popup with one button, named "Close".
Popup {
    id: popup

    property alias buttonText: button.text

    signal closed

    Button { id: button; objectName: "Close"; text: qsTrId("OK"); onClicked: popup.closed() }
}
