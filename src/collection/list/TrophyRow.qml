import QtQuick
import QtQuick.Layouts
import velkcup.collection
import velkcup.kit

TappableCard {
    id: row

    required property string name
    required property string title
    required property string detail
    required property var picture
    required property bool loading
    required property bool addTile
    required property string resultId
    required property bool certified
    required property bool hidden
    required property bool hideable
    property bool deleting: false
    property bool hiding: false

    signal hideClicked

    objectName: name
    text: title
    height: 112
    padding: Theme.small
    onClicked: VelkClickImageTrophy.OnPointerClick(name)

    contentItem: RowLayout {
        spacing: Theme.medium

        Rectangle {
            Layout.fillHeight: true
            Layout.preferredWidth: 96
            radius: Theme.radius - Theme.tiny
            color: Surface.ground

            Glow { anchors.fill: parent; visible: !image.empty }
            Picture {
                id: image
                objectName: "ImageTrophyModel"
                anchors.fill: parent
                anchors.margins: Theme.tiny
                image: row.picture
                opacity: row.hidden ? 0.4 : 1
            }
            // What a row seldom shows is made only when it does: rows are bound again at every step of a scroll.
            // Bound components cannot be made by a Loader in Qt 6.4, so the parts below reach the row by its id.
            // qmllint disable unqualified
            Loader {
                anchors.centerIn: parent
                active: row.loading
                sourceComponent: Spinner { objectName: "LoadingCircleModel"; size: 28 }
            }
            Loader {
                anchors.centerIn: parent
                active: image.empty && !row.loading
                sourceComponent: IconDisc {
                    size: 52
                    glyph: row.addTile ? "add" : "emoji_events"
                    tone: row.addTile ? Tone.Accent : Tone.Neutral
                }
            }
        }
        ColumnLayout {
            spacing: Theme.tiny

            Label { objectName: "TextEventModel"; text: row.title; role: Label.Heading; font.pixelSize: 16; lines: 2 }
            Label { objectName: "TextEventModel2"; visible: text !== ""; text: row.detail; role: Label.Caption; lines: 2 }
            Loader {
                active: row.certified
                visible: active
                sourceComponent: Badge { objectName: "Officiel"; glyph: "verified"; text: qsTrId("ListOfficial") }
            }
        }
        ColumnLayout {
            Layout.fillWidth: false
            spacing: Theme.tiny

            Loader {
                active: row.hiding && row.hideable
                visible: active
                sourceComponent: Button {
                    objectName: row.resultId
                    tag: "HideButton"
                    kind: row.hidden ? Button.Primary : Button.Secondary
                    compact: true
                    horizontalPadding: Theme.medium
                    text: row.hidden ? qsTrId("Hidden") : qsTrId("Hide")
                    onClicked: row.hideClicked()
                }
            }
            Loader {
                Layout.alignment: Qt.AlignRight
                active: row.deleting && !row.addTile
                visible: active
                sourceComponent: IconButton {
                    objectName: "BoutonSupprimer"
                    text: qsTrId("Delete")
                    glyph: "delete_outline"
                    color: Surface.alert
                    fill: Theme.dangerSoft
                    onClicked: VelkClickImageTrophy.OnPointerClick(objectName, row.name)
                }
            }
            // qmllint enable unqualified
            Icon { visible: row.addTile || !(row.deleting || row.hiding); glyph: "chevron_right"; color: Surface.muted }
        }
    }
}
