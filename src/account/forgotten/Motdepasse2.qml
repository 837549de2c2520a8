import QtQuick
import velkcup.account
import velkcup.kit

ReminderSentPage {
    id: page

    title: qsTrId("PasswordUC")
    message: qsTrId("ForgottenPasswordSent")
    emailText: qsTrId("ForgottenPasswordByEmail")
    smsText: qsTrId("ForgottenPasswordBySms")
    footer: Button { objectName: "ButtonConnexion"; text: qsTrId("SignInSubmit"); onClicked: page.controller.ButtonConnexion() }
}
