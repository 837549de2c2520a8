import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A popup of `fields` over two buttons, named "Confirm" and "Cancel".
Popup {
    id: editor

    property alias fields: fields.data

    signal confirmed

    ColumnLayout { id: fields; Layout.bottomMargin: Theme.small; spacing: Theme.medium }
    BusyButton { buttonName: "Confirm"; text: qsTrId("Save"); onClicked: editor.confirmed() }
    Button { objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("Cancel"); onClicked: editor.visible = false }
}
