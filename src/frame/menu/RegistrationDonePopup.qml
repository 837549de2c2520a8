import QtQuick
import velkcup.kit

// The objects of a RegistrationDone.
Popup {
    id: popup

    signal closed

    objectName: "PanelEnregistrementReussi"
    glyph: "check"
    tone: Tone.Success
    title: qsTrId("EventCodeRegistered")
    textName: "TxtEnregistrementReussi"

    Label { objectName: "NumeroParticipant"; visible: text !== ""; bottomPadding: Theme.small; role: Label.Display; centred: true }
    Button { objectName: "Close"; text: qsTrId("OK"); onClicked: popup.closed() }
}
