import QtQuick
import velkcup.kit

MessagePopup {
    glyph: "error_outline"
    tone: Tone.Danger
    title: qsTrId("SomethingWentWrong")
}
