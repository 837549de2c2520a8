import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A popup of fields, its `content`, over two buttons, named "Confirm" and "Cancel". All is made when it is
// first shown, since a profile holds several that are seldom opened.
Popup {
    id: editor

    // The column that holds the fields.
    component Fields: ColumnLayout { Layout.bottomMargin: Theme.small; spacing: Theme.medium }

    signal confirmed

    ownItems: [
        Component { BusyButton { buttonName: "Confirm"; text: qsTrId("Save"); onClicked: editor.confirmed() } },
        Component { Button { objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("Cancel"); onClicked: editor.visible = false } }
    ]
}
