import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.kit

Page {
    id: page

    required property ReminderSent controller
    property alias message: sent.text
    property alias emailText: email.text
    property alias smsText: sms.text

    // Once used, it only tells how the sending went.
    component SendButton: Button {
        property bool used: false

        kind: used ? Button.Quiet : Button.Secondary
        Layout.minimumHeight: Theme.controlHeight
    }

    leading: BackButton { onClicked: page.controller.ButtonBack() }

    content: ScrollColumn {
        spacing: Theme.medium

        EmptyState {
            id: sent
            Layout.topMargin: Theme.wide
            glyph: "mark_email_read"
            tone: Tone.Success
            title: qsTrId("ForgottenSent")
        }
        Label { objectName: "emailTxt"; Layout.topMargin: -Theme.small; role: Label.Strong; centred: true }
        SectionTitle { Layout.topMargin: Theme.huge; text: qsTrId("ForgottenNothing") }
        SendButton { id: email; objectName: "RenvoyerEmail"; glyph: "mail_outline"; onClicked: page.controller.ButtonRenvoyerEmail() }
        SendButton { id: sms; objectName: "EnvoyerSMS"; glyph: "sms"; onClicked: page.controller.ButtonEnvoyerSms() }
    }

    Popup {
        objectName: "blocPhone"
        glyph: "sms"
        title: qsTrId("ForgottenWhichPhone")

        Field {
            objectName: "InputPhoneNumber"
            Layout.bottomMargin: Theme.small
            kind: Field.Phone
            label: qsTrId("PhoneNumberLabel")
            onAccepted: page.controller.ButtonBlocPhoneSendSms()
        }
        Button { objectName: "Confirm"; text: qsTrId("ForgottenSend"); onClicked: page.controller.ButtonBlocPhoneSendSms() }
        Button { objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("Cancel"); onClicked: page.controller.ButtonBlocAnnuler() }
    }
}
