import QtQuick
import velkcup.frame
import velkcup.kit
import velkcup.trophy

ExamineStage {
    id: scene

    required property VelkUITrophyPreview controller

    screen: controller
    caption: caption

    controls: [
        RouterIcon { objectName: "PanelPreviewReturn"; x: Theme.small; y: Theme.small; glyph: "arrow_back"; text: qsTrId("Back") },
        Badge { anchors.horizontalCenter: parent.horizontalCenter; y: 18; glyph: "visibility"; text: qsTrId("ViewerPreview") },
        Row {
            objectName: "PanelMenu"
            anchors.right: parent.right
            anchors.rightMargin: Theme.small
            y: Theme.small

            MenuIcon {}
        },
        ResultCaption { id: caption; y: Math.max(Theme.headerHeight, (scene.height * 0.37 + Theme.tapTarget - height) / 2) },
        StageAction {
            objectName: "ExaminerIconPreview"
            available: scene.controller.trophyAtHand
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.large
            glyph: "zoom_in"
            text: qsTrId("ViewerExamine")
        }
    ]
}
