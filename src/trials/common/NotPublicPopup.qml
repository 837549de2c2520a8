import QtQuick
import velkcup.kit

MessagePopup {
    objectName: "PanelNoPublicInfo"
    glyph: "lock_outline"
    title: qsTrId("TrialsNotPublic")
    text: qsTrId("TrialsNotPublicAdvice")
}
