import QtQuick
import QtQuick.Layouts
import velkcup.kit

// The address and password rows of the sign-in screens.
ColumnLayout {
    id: form

    property alias passwordLabel: password.label
    property alias passwordError: passwordError.text
    property alias offerRecovery: recovery.visible

    signal emailEntered
    signal submitted
    signal passwordForgotten

    spacing: Theme.large

    Field {
        objectName: "REmail"
        kind: Field.Email
        glyph: "mail_outline"
        label: qsTrId("SignInEmail")
        placeholder: qsTrId("SignInEmailExample")
        onEditingEnded: form.emailEntered()
        onAccepted: password.startEditing()

        ErrorText { objectName: "REmailError"; text: qsTrId("SignInEmailError") }
    }
    PasswordField {
        id: password
        objectName: "RPassword"
        label: qsTrId("PasswordUC")
        onAccepted: form.submitted()

        ErrorText { id: passwordError; objectName: "RPasswordError" }
    }
    Button {
        id: recovery
        objectName: "MdpOublie"
        Layout.alignment: Qt.AlignRight
        Layout.topMargin: -Theme.small
        kind: Button.Quiet
        compact: true
        horizontalPadding: Theme.tiny
        text: qsTrId("SignInForgottenPassword")
        onClicked: form.passwordForgotten()
    }
}
