import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.wizard

SectionPage {
    id: page

    required property VelkUITrialCreateCommuinication controller

    component Mail: SwitchFaces {
        nameWhenOn: objectName + "_On"
        nameWhenOff: objectName + "_Off"
    }

    section: controller
    menuName: "ImageMenuTrialCreateCommunication"
    privateBackName: "ImageBackTrialCreateCommunication"
    title: qsTrId("MailsTitle")

    form: [
        Notice { objectName: "PanelTextInfo"; text: qsTrId("MailsInfo") },
        Choice {
            objectName: "ChildrenDropdown"
            visible: false
            label: qsTrId("GuestsTrial")
            onChosen: index => page.controller.OnChildSelect(index)
        },
        Card {
            objectName: "PanelSwitches"
            padding: Theme.medium
            spacing: Theme.tiny

            Mail {
                objectName: "Email1"
                detail: qsTrId("MailsWeekBefore")
                onTappedOn: page.controller.onClickEmail1_On()
                onTappedOff: page.controller.onClickEmail1_Off()
            }
            Mail {
                objectName: "Email2a"
                text: qsTrId("MailsReminder")
                detail: qsTrId("MailsThreeDaysBefore")
                onTappedOn: page.controller.onClickEmail2a_On()
                onTappedOff: page.controller.onClickEmail2a_Off()
            }
            Mail {
                objectName: "Email3"
                text: qsTrId("MailsLastReminder")
                detail: qsTrId("MailsDayBefore")
                onTappedOn: page.controller.onClickEmail3_On()
                onTappedOff: page.controller.onClickEmail3_Off()
            }
            Mail {
                objectName: "Email4"
                text: qsTrId("MailsResults")
                detail: qsTrId("MailsOnTheDay")
                onTappedOn: page.controller.onClickEmail4_On()
                onTappedOff: page.controller.onClickEmail4_Off()
            }
        },
        Field {
            objectName: "OrganizerMail"
            kind: Field.Email
            glyph: "mail_outline"
            label: qsTrId("MailsAddress")
            onEditingEnded: page.controller.OnOrganizerMailEndEdit(text)

            ErrorText { objectName: "OrganizerMailError"; text: qsTrId("MailsNoAccount") }
        },
        ColumnLayout {
            objectName: "PanelSenderName"
            spacing: 2

            Label { visible: sender.text !== ""; text: qsTrId("MailsSender"); role: Label.Caption }
            Label { id: sender; objectName: "OrganizerNameText"; role: Label.Strong }
        },
        Button { objectName: "TxtSendButton"; kind: Button.Secondary; glyph: "send"; onClicked: page.controller.onClickSendTestMails() }
    ]

    FailurePopup { objectName: "PanelMailsNonEnvoyes"; lostText: qsTrId("MailsTestNotSent"); refusedText: qsTrId("MailsTestRefused"); onClosed: page.controller.hideBlocs() }
    SuccessPopup {
        objectName: "PanelMailsEnvoyes"
        title: qsTrId("MailsTestSent")
        textName: "emailDestinataire"
        onClosed: page.controller.hideBlocs()
    }
}
