pragma ComponentBehavior: Bound

import QtQuick
import velkcup.kit

// A question with two buttons, named "Confirm" and "Cancel".
Popup {
    id: popup

    property bool destructive: false
    property string confirmText: destructive ? qsTrId("Delete") : qsTrId("Confirm")
    property string cancelText: qsTrId("Cancel")
    // Off while what was confirmed is on its way.
    property bool confirmEnabled: true

    signal confirmed
    signal cancelled

    glyph: destructive ? "delete_outline" : "help_outline"
    tone: destructive ? Tone.Danger : Tone.Accent
    ownItems: [
        Component {
            Button {
                objectName: "Confirm"
                kind: popup.destructive ? Button.Danger : Button.Primary
                text: popup.confirmText
                available: popup.confirmEnabled
                onClicked: popup.confirmed()
            }
        },
        Component { Button { objectName: "Cancel"; kind: Button.Secondary; text: popup.cancelText; onClicked: popup.cancelled() } }
    ]
}
