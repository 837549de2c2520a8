import QtQuick
import velkcup.kit

Item {
    id: logo

    property int size: 96

    implicitWidth: size
    implicitHeight: size

    Graphic {
        anchors.fill: parent
        source: Qt.resolvedUrl("logo.svg")
    }
}
