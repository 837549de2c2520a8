import QtQuick

Item {
    id: logo

    property int size: 96

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        source: "logo.svg"
        sourceSize.width: logo.size * 2
        sourceSize.height: logo.size * 2
        fillMode: Image.PreserveAspectFit
    }
}
