import QtQuick
import velkcup.account
import velkcup.kit

ReminderRequestPage {
    title: qsTrId("PasswordUC")
    unknownText: qsTrId("ForgottenUnknown")
    introduction: [
        EmptyState {
            objectName: "TextMdpOublie"
            glyph: "lock_open"
            tone: Tone.Accent
            title: qsTrId("SignInForgottenPassword")
            text: qsTrId("ForgottenPasswordAdvice")
        },
        EmptyState {
            objectName: "TextNewMdp"
            glyph: "lock_outline"
            tone: Tone.Accent
            title: qsTrId("SignInFirstPassword")
            text: qsTrId("ForgottenFirstPasswordAdvice")
        }
    ]
}
