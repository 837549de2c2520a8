import QtQuick
import QtQuick.Layouts
import velkcup.kit

// The objects of an EventCodePrompt.
Popup {
    id: popup

    signal confirmed
    signal cancelled

    objectName: "BlocCodeEvent"
    glyph: "confirmation_number"
    title: qsTrId("EventCodeTitle")
    text: qsTrId("EventCodeAdvice")

    Field {
        objectName: "inputCode"
        Layout.bottomMargin: Theme.small
        placeholder: qsTrId("EventCodeHint")
        alignment: TextInput.AlignHCenter
        onAccepted: popup.confirmed()

        CodeError { objectName: "panelCodeIncorrect"; centred: true }
    }
    BusyButton { buttonName: "Confirm"; spinnerName: "blocCodeLoadingCircle"; text: qsTrId("Confirm"); onClicked: popup.confirmed() }
    Button { objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("Close"); onClicked: popup.cancelled() }
}
