pragma ComponentBehavior: Bound

import QtQuick
import velkcup.kit
import velkcup.trials

// The objects of a ResultsTemplatePrompt.
Item {
    id: panels

    required property ResultsTemplatePrompt prompt

    signal closed

    component Option: CheckBox {
        required property int number

        objectName: "option" + number
        radio: true
        checked: panels.prompt.option === number
        onClicked: panels.prompt.option = number
    }

    anchors.fill: parent
    z: 10

    Popup {
        objectName: "Panel3Choix"
        title: qsTrId("ResultsHow")

        Option { number: 1; text: qsTrId("ResultsTypeThem"); detail: qsTrId("ResultsTypeThemDetail") }
        Option { number: 2; text: qsTrId("ResultsTemplate"); detail: qsTrId("ResultsTemplateDetail") }
        Option { number: 3; text: "Service Plus"; detail: qsTrId("ResultsServiceDetail") }
        Divider {}
        CheckBox { objectName: "noDemand"; text: qsTrId("RecoverStopAsking") }
        Button { objectName: "Confirm"; text: qsTrId("Confirm"); onClicked: panels.prompt.onConfirm3Choix() }
        Button { objectName: "Close"; kind: Button.Secondary; text: qsTrId("Close"); onClicked: panels.prompt.onClickCroix3Choices() }
    }
    Popup {
        objectName: "PanelExcel"
        glyph: "table_view"
        title: qsTrId("ResultsTemplate")

        Field { objectName: "emailExcelResults"; kind: Field.Email; label: qsTrId("SignInEmail") }
        CheckBox { objectName: "prefillToggle"; text: qsTrId("ResultsPrefill") }
        Button { objectName: "Confirm"; text: qsTrId("ResultsSendTemplate"); onClicked: panels.prompt.onConfirmSendExcelFile() }
        Button { objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("Cancel"); onClicked: panels.closed() }
    }
    BusyPopup { objectName: "PanelEnvoiEncours"; title: qsTrId("ResultsSending") }
    SuccessPopup {
        objectName: "PanelEmailEnvoye"
        title: qsTrId("ResultsTemplateSent")
        text: qsTrId("ResultsTemplateSentAdvice")
        onClosed: panels.closed()
    }
    FailurePopup {
        objectName: "PanelDistributionImpossible1"
        title: qsTrId("ResultsNoType")
        text: qsTrId("ResultsNoTypeAdvice")
        onClosed: panels.closed()
    }
    FailurePopup {
        objectName: "PanelDistributionImpossible2"
        title: qsTrId("ResultsNoTrophies")
        text: qsTrId("ResultsNoTrophiesAdvice")
        onClosed: panels.closed()
    }
    FailurePopup { objectName: "PanelDistributionImpossible3"; text: qsTrId("ResultsTemplateNotSent"); onClosed: panels.closed() }
}
