import QtQuick
import velkcup.account
import velkcup.kit

ReminderRequestPage {
    title: qsTrId("CodeKeypad")
    unknownText: qsTrId("ForgottenNoCode")
    introduction: EmptyState {
        glyph: "dialpad"
        tone: Tone.Accent
        title: qsTrId("ForgottenCode")
        text: qsTrId("ForgottenCodeAdvice")
    }
}
