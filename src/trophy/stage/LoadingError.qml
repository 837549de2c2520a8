import QtQuick
import velkcup.kit

EmptyState {
    objectName: "loadingErrorTxt"
    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.min(parent.width - 2 * Theme.huge, 320)
    visible: false
    glyph: "cloud_off"
    title: qsTrId("ViewerLoadFailed")
    text: qsTrId("ViewerLoadFailedAdvice")
}
