import QtQuick
import QtQuick.Layouts
import velkcup.kit

// The objects of a TrialBand; children go beneath them.
Rectangle {
    id: band

    default property alias items: column.data

    signal previous
    signal next

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + Theme.medium
    color: Surface.ground
    Surface.dark: true

    ColumnLayout {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(band.width, Theme.readableWidth) - 2 * Theme.large
        spacing: Theme.small

        RowLayout {
            spacing: 0

            IconButton { objectName: "PreviousRace"; visible: race.visible; glyph: "chevron_left"; text: qsTrId("TrialsPreviousRace"); onClicked: band.previous() }
            ColumnLayout {
                spacing: 2

                Label { objectName: "TrialName"; role: Label.Strong; centred: true; lines: 1 }
                ColumnLayout {
                    id: race
                    objectName: "PanelSousEpreuve"

                    Label { objectName: "TrialChilds"; role: Label.Strong; color: Surface.highlight; centred: true; lines: 1 }
                }
                Label { objectName: "TrialDate"; role: Label.Caption; centred: true; lines: 1 }
            }
            IconButton { objectName: "NextRace"; visible: race.visible; glyph: "chevron_right"; text: qsTrId("TrialsNextRace"); onClicked: band.next() }
        }
    }
}
