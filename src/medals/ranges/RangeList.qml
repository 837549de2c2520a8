pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit
import velkcup.medals

RowList {
    id: list

    required property TrophyRanges ranges

    objectName: "scrollViewObject"

    delegate: TappableCard {
        id: row

        required property string entryId
        required property string places
        required property string trophyName
        required property var picture
        required property bool hasTrophy
        required property bool deletable
        readonly property bool placeholder: entryId === "new"

        objectName: entryId
        width: list.rowWidth
        padding: Theme.small
        text: places
        onClicked: list.ranges.OnTrophyClick(entryId)

        contentItem: RowLayout {
            spacing: 0

            Picture {
                id: medal
                objectName: "ImageTrophyModel"
                Layout.rightMargin: Theme.small
                implicitWidth: 68
                implicitHeight: 68
                image: row.picture

                IconDisc {
                    anchors.centerIn: parent
                    visible: medal.empty
                    size: 48
                    glyph: row.placeholder ? "add" : "military_tech"
                    tone: row.placeholder ? Tone.Accent : Tone.Neutral
                }
            }
            TitledText {
                titleName: "TextPlace"
                detailName: row.hasTrophy ? "TextMedalName" : ""
                title: row.places
                detail: row.hasTrophy ? row.trophyName : list.ranges.editable ? qsTrId("RangesChooseTrophy") : ""
            }
            IconButton {
                objectName: "PanelPreview"
                visible: row.hasTrophy
                glyph: "view_in_ar"
                color: Surface.highlight
                text: qsTrId("Preview3D")
                onClicked: list.ranges.ClickPreview(row.entryId)
            }
            IconButton {
                objectName: "PanelPen"
                visible: list.ranges.editable
                glyph: "edit"
                glyphSize: 20
                color: Surface.muted
                text: qsTrId("RangesEdit")
                onClicked: list.ranges.ShowChooseRank(row.entryId)
            }
            IconButton {
                objectName: "PanelCroix"
                visible: row.deletable
                glyph: "delete_outline"
                glyphSize: 20
                color: Surface.muted
                text: qsTrId("Delete")
                onClicked: list.ranges.DeleteTrialTrophy(row.entryId)
            }
        }
    }

    NotRead {
        objectName: "RangesNotRead"
        parent: list
        anchors.centerIn: parent
        width: list.rowWidth - 2 * Theme.wide
        read: list.ranges.read
        text: qsTrId("RangesNotRead")
    }
}
