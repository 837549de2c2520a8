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

            SwitchFaces {
                objectName: "eventCreateHelp"
                nameWhenOn: "eventCreateHelpOn"
                nameWhenOff: "eventCreateHelpOff"
                text: qsTrId("ServiceEvent")
                onTappedOn: page.controller.onClickEventOn()
                onTappedOff: page.controller.onClickEventOff()
            }
            SwitchFaces {
                objectName: "teamHelp"
                nameWhenOn: "teamHelpOn"
                nameWhenOff: "teamHelpOff"
                text: qsTrId("ServiceTeams")
                onTappedOn: page.controller.onClickTeamOn()
                onTappedOff: page.controller.onClickTeamOff()
            }
            SwitchFaces {
                objectName: "resultsHelp"
                nameWhenOn: "resultsHelpOn"
                nameWhenOff: "resultHelpoff"
                text: qsTrId("ServiceResults")
                onTappedOn: page.controller.onClickResultOn()
                onTappedOff: page.controller.onClickResultOff()
            }
            SwitchFaces {
                objectName: "medalHelp"
                nameWhenOn: "medalOn"
                nameWhenOff: "medalOff"
                text: qsTrId("ServiceMedals")
                onTappedOn: page.controller.onClickMedalOn()
                onTappedOff: page.controller.onClickMedalOff()
            }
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
