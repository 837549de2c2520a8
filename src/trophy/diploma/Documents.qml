pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.trophy

Page {
    id: page

    required property VelkUIDocuments controller

    component Line: Label {
        property int size: 19

        font.family: Theme.serif
        font.pixelSize: size
        lineHeight: 1
        centred: true
        lines: 3
    }
    component Rule: Rectangle {
        anchors.fill: parent
        color: Theme.clear
        border.color: Theme.accentDeep
    }
    component Frame: Item {
        id: frame

        property int inset

        anchors.fill: parent

        Rule { anchors.margins: frame.inset; border.width: 3 }
        Rule { anchors.margins: frame.inset + 7 }
        Repeater {
            model: 4

            Rectangle {
                required property int index

                x: (index % 2 ? frame.width - frame.inset - 7 : frame.inset + 7) - width / 2
                y: (index < 2 ? frame.height - frame.inset - 7 : frame.inset + 7) - height / 2
                width: 16
                height: 16
                rotation: 45
                color: Theme.gold
                border.color: Theme.accentDeep
            }
        }
    }

    Surface.dark: true
    title: qsTrId("ViewerDiploma")
    header.titleName: "PageTitle"
    leading: IconButton { objectName: "Back"; glyph: "arrow_back"; text: qsTrId("Back"); onClicked: page.controller.OnClickBackPanel() }

    content: Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.maximumWidth: Theme.readableWidth
        Layout.margins: Theme.large
        Layout.topMargin: Theme.tiny
        Surface.dark: false
        radius: Theme.tiny
        color: Theme.parchment

        Frame { id: border; objectName: "contour6"; inset: Theme.medium }
        Frame { objectName: "contourX"; inset: Theme.large; visible: false }
        // A small screen scrolls the diploma inside its frame rather than let its foot run out of it.
        ScrollColumn {
            // Clipped just inside the inner rule, and laid out as far inside again.
            anchors.fill: parent
            anchors.margins: border.inset + Theme.small
            margin: 40 - anchors.margins
            spacing: Theme.tiny
            stretch: true

            Spacer {}
            Logo { Layout.alignment: Qt.AlignHCenter; size: 60 }
            Line { objectName: "Title"; Layout.topMargin: Theme.small; size: 36; text: qsTrId("BoutonOfficiel_Diplome"); color: Surface.highlight }
            Spacer {}
            Line { text: qsTrId("DiplomaAwardedTo"); size: 17; color: Surface.muted }
            Line { objectName: "UserName"; size: text.length > 24 ? 25 : 32 }
            Divider { Layout.margins: Theme.medium; Layout.leftMargin: 70; Layout.rightMargin: 70; color: Theme.gold }
            Line { objectName: "EventName"; size: 23 }
            Line { objectName: "TrialName" }
            Line { objectName: "Results"; Layout.topMargin: Theme.medium; size: 27; color: Surface.highlight }
            Spacer {}
            Line { objectName: "Localization"; visible: text !== "" }
            Line { objectName: "Date" }
            Spacer {}
            IconDisc { objectName: "OfficialLogo"; Layout.alignment: Qt.AlignHCenter; visible: false; glyph: "verified"; size: 52 }
            Line { objectName: "DeliveredBy"; size: 15; text: qsTrId("officiel_DocumentDelivrePar"); color: Surface.muted }
        }
    }
}
