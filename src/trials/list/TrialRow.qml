import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.trials

Card {
    id: row

    required property VelkUITrialsList controller
    required property string trialId
    required property string eventName
    required property string detail
    required property string dateText
    required property string description
    required property string caption
    required property var picture
    required property bool launched
    required property bool editable
    required property bool joined

    component Link: Tappable {
        id: link

        property string glyph
        property bool withIcon: true

        // Room for the icon beside the label.
        readonly property bool roomy: availableWidth >= label.implicitWidth + 18 + Theme.tiny

        // A third of the row each, whatever their labels.
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        contentItem: RowLayout {
            spacing: Theme.tiny

            Item { Layout.fillWidth: true }
            Icon { visible: link.withIcon; glyph: link.glyph; size: 18; color: Surface.muted }
            Label { id: label; Layout.fillWidth: false; text: link.text; role: Label.Caption; font.weight: Font.Medium; color: Surface.text; lines: 1 }
            Item { Layout.fillWidth: true }
        }
    }

    objectName: "PT," + trialId
    padding: Theme.medium
    spacing: Theme.small

    RowLayout {
        spacing: Theme.medium

        Avatar { objectName: "ImageTrophyModel"; size: 72; radius: Theme.medium; glyph: "flag"; image: row.picture }
        ColumnLayout {
            spacing: 2

            Label { objectName: "TextEventModel"; text: row.eventName; role: Label.Heading; lines: 2 }
            RowLayout {
                Label { objectName: "TextEventModel2"; Layout.maximumWidth: implicitWidth + 1; text: row.detail; lines: 1 }
                Badge { objectName: "ImageLance"; visible: row.controller.ownMode && row.launched; tone: Tone.Success; text: qsTrId("TrialsLaunched") }
            }
            Label { objectName: "TextDate"; text: row.dateText; role: Label.Caption; lines: 2 }
        }
        IconButton {
            objectName: "PanelPoubelle"
            Layout.alignment: Qt.AlignTop
            visible: row.controller.ownMode
            glyph: "delete_outline"
            color: Surface.muted
            text: qsTrId("Delete")
            onClicked: row.controller.onClickDustbin(row.trialId)
        }
    }
    Label { objectName: "TextDescription"; visible: text !== ""; text: row.description; role: Label.Caption; lines: 2 }
    RowLayout {
        visible: !row.controller.ownMode
        spacing: Theme.small

        Button {
            objectName: "ButtonJeParticipe"
            Layout.fillWidth: true
            compact: true
            kind: row.joined ? Button.Secondary : Button.Primary
            glyph: row.joined ? "check" : ""
            text: row.caption
            onClicked: row.controller.onClickMainButton(row.trialId)
        }
        IconButton {
            objectName: "ButtonAutreparticipant"
            radius: Theme.radius
            fill: Surface.wash
            glyph: "person_add"
            glyphSize: 22
            text: qsTrId("TrialsRegisterOther")
            onClicked: row.controller.OnClickAutreParticipant(row.trialId)
        }
    }
    RowLayout {
        visible: row.controller.ownMode && row.editable
        spacing: Theme.small

        Button {
            objectName: "ButtonModifier"
            Layout.fillWidth: true
            Layout.preferredWidth: 100
            compact: true
            glyph: "edit"
            text: qsTrId("TrialsEdit")
            onClicked: row.controller.OnClickModifier(row.trialId)
        }
        Button {
            objectName: "ButtonCommuniquer"
            Layout.fillWidth: true
            Layout.preferredWidth: 100
            compact: true
            kind: Button.Secondary
            glyph: "bar_chart"
            text: qsTrId("TrialsStatistics")
            onClicked: row.controller.OnClickCommuniquer(row.trialId)
        }
    }
    RowLayout {
        id: links

        // The icons go where one label needs their room.
        readonly property bool roomy: participants.roomy && results.roomy && medals.roomy

        Layout.topMargin: -Theme.tiny
        Layout.bottomMargin: -Theme.small
        spacing: 0

        Link { id: participants; withIcon: links.roomy; objectName: "PanelParticipants"; glyph: "people_outline"; text: qsTrId("TrialsParticipants"); onClicked: row.controller.OnClickParticipants(row.trialId) }
        Link { id: results; withIcon: links.roomy; objectName: "PanelResultats"; glyph: "leaderboard"; text: qsTrId("BoutonResultats_Resultats"); onClicked: row.controller.OnClickResultats(row.trialId) }
        Link { id: medals; withIcon: links.roomy; objectName: "PanelMedailles"; glyph: "military_tech"; text: qsTrId("HubMedals"); onClicked: row.controller.OnClickTrophies(row.trialId) }
    }
}
