import QtQuick
import velkcup.kit
import velkcup.wizard

WizardPage {
    id: page

    required property VelkUIServicePlus controller

    title: "Service Plus"
    privateFlow: controller.privateFlow
    menuName: "ImageMenuServicePlus"
    privateBackName: "ImageBackServicePlus"
    onBackClicked: controller.onClickBackPanel()

    content: ScrollColumn {
        Notice { glyph: "support_agent"; text: qsTrId("ServiceAdvice") }
        Card {
            spacing: 0
            padding: Theme.medium

            Switch { objectName: "eventCreateHelp"; text: qsTrId("ServiceEvent") }
            Switch { objectName: "teamHelp"; text: qsTrId("ServiceTeams") }
            Switch { objectName: "resultsHelp"; text: qsTrId("ServiceResults") }
            Switch { objectName: "medalHelp"; text: qsTrId("ServiceMedals") }
        }
        Field { objectName: "eventName"; label: qsTrId("DesignationName") }
        Field { objectName: "email"; kind: Field.Email; label: qsTrId("SignInEmail") }
        Field { objectName: "phoneNumber"; kind: Field.Phone; label: qsTrId("SignUpPhone") }
        TextBox { objectName: "comments"; label: qsTrId("ServiceComments") }
    }
    footer: BusyButton { buttonName: "Send"; text: qsTrId("ServiceSend"); onClicked: page.controller.onClickSendButton() }

    SuccessPopup {
        objectName: "PanelDemandSended"
        title: qsTrId("ServiceSent")
        text: qsTrId("ServiceSentAdvice")
        onClosed: page.controller.hideBlocs()
    }
    FailurePopup { objectName: "PanelSendError"; text: qsTrId("ServiceNotSent"); onClosed: page.controller.hideBlocs() }
}
