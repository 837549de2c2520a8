import QtQuick
import QtQuick.Layouts
import velkcup.kit

// With `radio` it is one option of several: a tap then only emits `clicked`.
Tappable {
    id: control

    property string detail
    property bool radio: false

    Layout.fillWidth: text !== ""
    checkable: !radio
    verticalPadding: Theme.tiny
    Accessible.role: radio ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.checked: checked

    contentItem: RowLayout {
        spacing: Theme.medium

        Rectangle {
            Layout.alignment: Qt.AlignCenter
            implicitWidth: 24
            implicitHeight: 24
            radius: control.radio ? 12 : 7
            color: control.checked ? Theme.accent : Surface.card
            border.width: control.checked ? 0 : 1.5
            border.color: Surface.muted

            Icon {
                anchors.centerIn: parent
                visible: control.checked
                glyph: control.radio ? "circle" : "check"
                size: control.radio ? 12 : 18
                color: Theme.accentInk
            }
        }
        TitledText { visible: title !== ""; title: control.text; detail: control.detail; titleRole: Label.Body }
    }
}
