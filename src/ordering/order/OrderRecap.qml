pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.ordering

Page {
    id: page

    required property VelkUITrialCreateOffreRecap controller

    title: qsTrId("OrderTitle")
    subtitle: qsTrId("OfferBeforeTax")
    leading: BackButton { onClicked: page.controller.OnBack() }

    content: ScrollColumn {
        Card {
            TitledText { titleName: "labelMedal"; titleRole: Label.Heading; detailName: "labelMedalSuppl" }
            Label { objectName: "labelParticipants" }
            Label { objectName: "labelGravure" }
            Label { objectName: "labelSerenite" }
            Divider {}
            AmountRow { text: qsTrId("QuoteTotal"); amountName: "tarifTotal"; total: true }
            AmountRow { text: qsTrId("OrderDeposit"); amountName: "tarifAcompte" }
        }
        ColumnLayout {
            spacing: 0

            CheckBox { objectName: "cgVente"; text: qsTrId("OrderAcceptTerms") }
            ErrorText { objectName: "incorrectGeneralConditions"; text: qsTrId("OrderTermsRequired") }
            Button {
                objectName: "ConditionsVentes"
                kind: Button.Quiet
                glyph: "open_in_new"
                text: qsTrId("OrderReadTerms")
                onClicked: page.controller.OnclickConditionsVentes()
            }
        }
    }
    footer: BusyButton { text: qsTrId("OrderPlace"); onClicked: page.controller.onValidCommand() }

    Popup {
        objectName: "panelCommandeValidee"
        glyph: "check"
        tone: Tone.Success
        title: qsTrId("OrderPlaced")

        Repeater {
            model: ["OrderGoOn", "OrderAskContact", "OrderAskPdf"]

            CheckBox {
                required property int index
                required property string modelData

                objectName: "Choix" + (index + 1)
                radio: true
                checked: page.controller.choice === objectName
                text: qsTrId(modelData)
                detail: index > 0 ? qsTrId("OrderCancels") : ""
                onClicked: page.controller.ToggleChoice(objectName)
            }
        }
        Button { objectName: "Continue"; text: qsTrId("OrderContinue"); onClicked: page.controller.onContinue() }
    }
    SuccessPopup {
        objectName: "PanelDemandSended"
        title: qsTrId("ServiceSent")
        text: qsTrId("ServiceSentAdvice")
        onClosed: page.controller.onDemandSucceed()
    }
    FailurePopup { objectName: "PanelSendError"; text: qsTrId("ServiceNotSent"); onClosed: page.controller.hideBlocs() }
    FailurePopup { objectName: "NotOrdered"; text: qsTrId("OrderNotPlaced"); onClosed: visible = false }
}
