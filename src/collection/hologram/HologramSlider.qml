import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import velkcup.kit

T.Slider {
    id: slider

    Layout.fillWidth: true
    implicitHeight: Theme.tapTarget
    focusPolicy: Qt.TabFocus

    background: Item {
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 4
            radius: 2
            color: Surface.line

            Rectangle { width: slider.visualPosition * parent.width; height: 4; radius: 2; color: Theme.accent }
        }
    }
    handle: Rectangle {
        x: slider.visualPosition * (slider.width - width)
        y: (slider.height - height) / 2
        width: 24
        height: 24
        radius: 12
        color: Theme.accent
        border.color: Surface.text
        border.width: slider.visualFocus ? 2 : 0
    }
}
