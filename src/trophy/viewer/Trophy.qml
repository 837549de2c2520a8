pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit
import velkcup.trophy

ExamineStage {
    id: scene

    required property VelkUITrophy controller

    screen: controller
    light: controller.blackIcons
    caption: caption

    controls: [
        RouterIcon { objectName: "PanelRetour"; x: Theme.small; y: Theme.small; glyph: "arrow_back"; text: qsTrId("Back") },
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Theme.small
            y: Theme.small

            RouterIcon {
                objectName: "Icone Examiner"
                available: scene.controller.trophyAtHand
                glyph: "zoom_in"
                text: qsTrId("ViewerExamine")
                onPressedChanged: pressed ? scene.controller.showExaminerRond() : scene.controller.hideExaminerRond()

                Rectangle {
                    objectName: "CanvasExaminerRond"
                    anchors.fill: parent
                    visible: false
                    radius: height / 2
                    color: Theme.accentSoft
                }
            }
            MenuIcon { objectName: "PanelHautGaucheMenu" }
        },
        ResultCaption {
            id: caption
            y: Math.max(Theme.tapTarget, (scene.height * 0.37 + Theme.large - height) / 2)

            Badge { objectName: "Officiel"; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: Theme.tiny; visible: false; glyph: "verified"; text: qsTrId("ViewerOfficial") }
            Button {
                objectName: "PanelModifyResult"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: -Theme.tiny
                Layout.bottomMargin: explanation.visible ? Theme.large : 0
                visible: false
                compact: true
                kind: Button.Quiet
                glyph: "edit"
                text: qsTrId("ViewerCorrect")
                onClicked: scene.controller.ShowModifyResultPopup(true)

                Label {
                    id: explanation
                    objectName: "Explanation"
                    anchors.top: parent.bottom
                    anchors.topMargin: -Theme.small
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: caption.width
                    visible: false
                    text: qsTrId("ViewerCorrectExplanation")
                    role: Label.Caption
                    centred: true
                }
            }
        },
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.large
            spacing: Theme.large

            StageAction { objectName: "Icone Documents"; glyph: "workspace_premium"; text: qsTrId("ViewerDiploma") }
            StageAction {
                objectName: "Icone Hologramme"
                available: scene.controller.trophyAtHand
                ringName: "CanvasHoloRond"
                glyph: "view_in_ar"
                text: qsTrId("ViewerHologram")
                onPressedChanged: pressed ? scene.controller.showHoloRond() : scene.controller.hideHoloRond()
            }
            StageAction { objectName: "Icone Partager"; available: scene.controller.trophyAtHand; glyph: "ios_share"; text: qsTrId("ViewerShare") }
        }
    ]

    // Under the trophy, pointing up at it, where it fits above the controls; else over it, pointing down.
    component Tip: Hint {
        readonly property real above: scene.height - 94
        readonly property bool under: scene.controller.trophyFoot + Theme.small + height <= above

        anchors.horizontalCenter: parent.horizontalCenter
        y: under ? Math.max(scene.controller.trophyFoot + Theme.small, above - height - Theme.small)
                 : Math.max(scene.caption.y + scene.caption.height, scene.controller.trophyTop - height - Theme.small)
        visible: false
        pointsDown: !under
    }

    component Figure: RowLayout {
        property alias caption: name.text

        Label { id: name; role: Label.Caption }
        Label { objectName: "Text"; role: Label.Strong; horizontalAlignment: Text.AlignRight; lines: 1 }
    }

    Tip { objectName: "TutoAnim"; text: qsTrId("ViewerTipTurn") }
    Tip { objectName: "TutoAnim2"; text: qsTrId("ViewerTipZoom") }
    InformationPanels {}

    Popup {
        objectName: "ModifyResultPopup"
        title: qsTrId("ViewerCorrect")

        Card {
            color: Surface.wash
            border.width: 0
            padding: Theme.medium
            spacing: Theme.small

            Column {
                objectName: "OfficialRank"
                Layout.fillWidth: true

                Figure { objectName: "OfficialRankTitle"; width: parent.width; caption: qsTrId("ViewerOfficialRank") }
            }
            Figure { objectName: "OfficialResult"; caption: qsTrId("ViewerOfficialResult") }
        }
        Field { objectName: "NewRankInput"; label: qsTrId("ViewerMyRank"); kind: Field.Digits; maximumLength: 9 }
        Field { objectName: "NewResultInput"; label: qsTrId("ViewerMyResult"); onAccepted: scene.controller.OnClickConfirmNewResult() }
        BusyButton {
            Layout.topMargin: Theme.small
            buttonName: "Confirm"
            spinnerName: "Sending"
            text: qsTrId("Save")
            onClicked: scene.controller.OnClickConfirmNewResult()
        }
        Button { objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("Cancel"); onClicked: scene.controller.ShowModifyResultPopup(false) }
    }
}
