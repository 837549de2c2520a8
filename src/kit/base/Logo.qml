import QtQuick

Item {
    id: logo

    property int size: 96

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        source: "logo.svg"
        sourceSize: Qt.size(logo.size * 2, logo.size * 2)
        fillMode: Image.PreserveAspectFit
    }
}
