import QtQuick
import velkcup.kit
import velkcup.ordering

StepPage {
    id: page

    required property VelkUITrialCreatePrivateInviter controller

    step: controller
    number: 2
    title: qsTrId("PrivateInvite")
    backName: "ImageReturnPrivateInviter"
    onPreviousClicked: controller.onClickPreviousStep()
    onNextClicked: controller.onClickNextStep()

    rows: [
        NavRow {
            objectName: "PanelInvites"
            glyph: "group_add"
            text: qsTrId("GuestsTitle")
            detail: qsTrId("PrivateGuestsDetail")
            onClicked: page.controller.OnClickInvitedList()
        },
        NavRow {
            objectName: "PanelInvitations"
            glyph: "mail_outline"
            text: qsTrId("HubMails")
            detail: qsTrId("PrivateMailsDetail")
            onClicked: page.controller.OnClickSendInvitations()
        }
    ]
}
