import QtQuick
import velkcup.kit

// A question with two buttons, named "Confirm" and "Cancel".
Popup {
    id: popup

    property alias confirmText: confirm.text
    property alias cancelText: cancel.text
    property bool destructive: false

    signal confirmed
    signal cancelled

    glyph: destructive ? "delete_outline" : "help_outline"
    tone: destructive ? Tone.Danger : Tone.Accent

    Button {
        id: confirm
        objectName: "Confirm"
        kind: popup.destructive ? Button.Danger : Button.Primary
        text: popup.destructive ? qsTrId("Delete") : qsTrId("Confirm")
        onClicked: popup.confirmed()
    }
    Button { id: cancel; objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("Cancel"); onClicked: popup.cancelled() }
}
