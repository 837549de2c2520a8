import QtQuick
import QtQuick.Layouts
import velkcup.collection
import velkcup.frame
import velkcup.kit

Page {
    id: page

    required property VelkUIRemise controller

    Surface.dark: true
    leading: MenuIcon {}

    content: [
        Label { text: qsTrId("AwardCongratulations"); role: Label.Display; color: Surface.highlight; centred: true },
        Label { objectName: "Tuasgagne"; padding: Theme.small; role: Label.Heading; centred: true },
        Item {
            id: stage
            Layout.fillWidth: true
            Layout.fillHeight: true

            Glow { anchors.centerIn: parent; width: Math.min(stage.width, stage.height) * 1.2; height: width }
            Icon { objectName: "DefaultTrophyImg"; anchors.centerIn: parent; visible: false; glyph: "emoji_events"; size: 160; color: Theme.gold }
            Spinner { objectName: "loadingCircle"; anchors.centerIn: parent; visible: false }
            TrophyCard {
                id: card
                objectName: "Trophy"
                anchors.fill: parent
                anchors.margins: Theme.small
                visible: false

                NumberAnimation on scale { running: card.visible; from: 0.5; to: 1; duration: 500; easing.type: Easing.OutBack }
            }
        },
        Label { objectName: "txtEvent"; Layout.margins: Theme.margin; Layout.topMargin: 0; role: Label.Title; centred: true; lines: 2 }
    ]
    footer: Button { objectName: "Continue"; text: qsTrId("AwardContinue"); onClicked: page.controller.Continue() }
}
