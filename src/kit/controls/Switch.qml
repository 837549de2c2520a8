import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A labelled switch. `toggled` is the user's change; with `checkable: false` a tap only emits `clicked`,
// and the controller decides.
Tappable {
    id: control

    property string detail

    Layout.fillWidth: text !== ""
    checkable: true
    verticalPadding: Theme.tiny
    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked

    contentItem: RowLayout {
        spacing: Theme.medium

        TitledText { visible: title !== ""; title: control.text; detail: control.detail; titleRole: Label.Body }
        Rectangle {
            implicitWidth: 48
            implicitHeight: 28
            radius: height / 2
            color: control.checked ? Theme.accent : Surface.line

            Rectangle {
                x: control.checked ? parent.width - width - 3 : 3
                y: 3
                width: 22
                height: 22
                radius: 11
                color: Theme.statusInk

                Behavior on x { NumberAnimation { duration: Theme.quick } }
            }
        }
    }
}
