pragma ComponentBehavior: Bound

import QtQuick
import velkcup.kit

// A popup of fields, its `content` (a ProfileFields), over two buttons, named "Confirm" and "Cancel". All is
// made when it is first shown, since a profile holds several that are seldom opened.
Popup {
    id: editor

    signal confirmed

    ownItems: [
        Component { BusyButton { buttonName: "Confirm"; text: qsTrId("Save"); onClicked: editor.confirmed() } },
        Component { Button { objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("Cancel"); onClicked: editor.visible = false } }
    ]
}
