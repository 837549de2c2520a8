import QtQuick
import QtQuick.Layouts
import velkcup.kit

// What a field and a choice share: a caption, a box, and room beneath for error marks.
FocusScope {
    id: frame

    default property alias marks: marks.data
    property alias box: box.data
    property string label
    property bool active: false
    property real boxHeight: Theme.controlHeight
    readonly property bool invalid: Array.from(marks.visibleChildren).some(mark => mark instanceof ErrorText)

    Layout.fillWidth: true
    implicitWidth: 120
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        Label {
            Layout.bottomMargin: 6
            visible: text !== ""
            text: frame.label
            role: Label.Caption
            font.weight: Font.Medium
        }
        Rectangle {
            id: box
            Layout.fillWidth: true
            implicitHeight: frame.boxHeight
            radius: Theme.radius
            color: Surface.card
            border.width: frame.active ? 2 : 1
            border.color: frame.invalid ? Surface.alert : frame.active ? Theme.accent : Surface.line
        }
        Column {
            id: marks
            Layout.fillWidth: true
            Layout.preferredHeight: visibleChildren.length > 0 ? implicitHeight : 0
        }
    }
}
