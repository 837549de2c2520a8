import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.kit

Page {
    id: page

    required property ReminderRequest controller
    property alias introduction: introduction.data
    property alias unknownText: unknown.text

    leading: BackButton { onClicked: page.controller.ButtonBack() }

    content: ScrollColumn {
        ColumnLayout { id: introduction; Layout.topMargin: Theme.wide; Layout.bottomMargin: Theme.small }
        Field {
            objectName: "emailDestinataire"
            kind: Field.Email
            glyph: "mail_outline"
            label: qsTrId("SignInEmail")
            placeholder: qsTrId("SignInEmailExample")
            onAccepted: page.controller.ButtonConfirmer()

            ErrorText { objectName: "REmailError"; text: qsTrId("RegistrationEmailError") }
            ErrorText { id: unknown; objectName: "REmailError2" }
            ErrorText { objectName: "REmailError3"; text: qsTrId("NoConnectionAdvice") }
        }
    }
    footer: BusyButton {
        buttonName: "ButtonConfirmer"
        text: qsTrId("ForgottenSend")
        onClicked: page.controller.ButtonConfirmer()
    }

    FailurePopup { objectName: "NotSent"; text: qsTrId("ProfileNotSent"); onClosed: visible = false }
}
