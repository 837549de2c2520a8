import QtQuick
import QtQuick.Layouts
import velkcup.kit

Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Surface.line
}
