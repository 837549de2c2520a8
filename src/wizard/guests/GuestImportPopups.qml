import QtQuick
import velkcup.kit
import velkcup.wizard

Item {
    id: popups

    required property GuestImport controller

    anchors.fill: parent
    z: 10

    Popup {
        objectName: "Panel2Choix"
        title: qsTrId("GuestsOtherWays")
        text: qsTrId("GuestsOtherWaysText")
        textName: "TxtPopup1"

        CheckBox {
            objectName: "option1"
            radio: true
            checked: true
            text: qsTrId("GuestsSpreadsheetOption")
            onClicked: popups.controller.onClickOption1()
        }
        CheckBox {
            objectName: "option2"
            radio: true
            text: qsTrId("GuestsServiceOption")
            onClicked: popups.controller.onClickOption2()
        }
        Divider {}
        Switch {
            objectName: "noDemand"
            checkable: false
            text: qsTrId("GuestsNoDemand")
            onClicked: popups.controller.onClickToggleNoDemand()
        }
        Button { objectName: "Confirm"; text: qsTrId("Confirm"); onClicked: popups.controller.onConfirm2Choix() }
        Button { objectName: "Close"; kind: Button.Secondary; text: qsTrId("Close"); onClicked: popups.controller.onClickCroix2Choices() }
    }
    Popup {
        objectName: "PanelExcel"
        glyph: "table_chart"
        title: qsTrId("GuestsSpreadsheet")
        text: qsTrId("GuestsSpreadsheetText")

        Field { objectName: "emailExcelResults"; kind: Field.Email; glyph: "mail_outline" }
        Button { objectName: "Confirm"; text: qsTrId("GuestsSend"); onClicked: popups.controller.onConfirmSendExcelFile() }
        Button { objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("Cancel"); onClicked: popups.controller.hidePanels() }
    }
    BusyPopup { objectName: "PanelEnvoiEncours"; title: qsTrId("GuestsSending") }
    SuccessPopup {
        objectName: "PanelEmailEnvoye"
        title: qsTrId("GuestsSpreadsheetSent")
        text: qsTrId("GuestsSpreadsheetSentText")
        onClosed: popups.controller.hidePanels()
    }
}
