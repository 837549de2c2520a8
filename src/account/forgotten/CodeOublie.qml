import QtQuick
import velkcup.account
import velkcup.kit

ReminderSentPage {
    id: page

    title: qsTrId("CodeKeypad")
    message: qsTrId("ForgottenCodeSent")
    emailText: qsTrId("ForgottenCodeByEmail")
    smsText: qsTrId("ForgottenCodeBySms")
    footer: Button { objectName: "ButtonJaiUnCode"; text: qsTrId("SignInEnterCode"); onClicked: page.controller.ButtonJaiUnCode() }
}
