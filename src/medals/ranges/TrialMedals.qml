import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit
import velkcup.medals

Page {
    id: page

    required property VelkUITrialUserMedals controller

    header.titleName: "EventName"
    header.subtitleName: "TrialName"
    leading: [
        BackButton { objectName: "imageRetour"; visible: !spinner.visible; onClicked: page.controller.retourEvenements() },
        Spinner { id: spinner; objectName: "loadingCircle"; width: Theme.tapTarget; height: width; size: 22; visible: false }
    ]
    actions: MenuIcon {}

    content: [
        ColumnLayout {
            Layout.leftMargin: list.leftMargin
            Layout.rightMargin: list.leftMargin
            Layout.topMargin: Theme.medium
            Layout.fillHeight: false
            spacing: Theme.small

            Tabs {
                Tab { objectName: "Participants"; text: qsTrId("VisibilityParticipants"); onClicked: page.controller.GotoParticipants() }
                Tab { objectName: "Scores"; text: qsTrId("RangesResults"); onClicked: page.controller.GotoScores() }
                Tab { objectName: "TrophyCount"; checked: true }
            }
            RowLayout {
                objectName: "PanelSousEpreuve"

                IconButton { objectName: "PreviousSubTrial"; glyph: "chevron_left"; text: qsTrId("RangesPreviousTrial"); onClicked: page.controller.OnClickPreviousSubTrial() }
                Label { objectName: "ChildTrial"; role: Label.Strong; centred: true; lines: 1 }
                IconButton { objectName: "NextSubTrial"; glyph: "chevron_right"; text: qsTrId("RangesNextTrial"); onClicked: page.controller.OnClickNextSubTrial() }
            }
            Label { objectName: "TrialDate"; visible: text !== ""; role: Label.Caption; centred: true }
        },
        RangeList { id: list; ranges: page.controller.ranges }
    ]

    RangePopups { ranges: page.controller.ranges }
}
