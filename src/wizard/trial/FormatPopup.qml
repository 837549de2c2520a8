import QtQuick
import velkcup.kit

FailurePopup {
    objectName: "PanelFormatIncorrect"
    title: qsTrId("TypeFormatWrong")
    text: qsTrId("TypeFormatAdvice")
    onClosed: visible = false
}
