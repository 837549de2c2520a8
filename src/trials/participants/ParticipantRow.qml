import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.trials

Card {
    id: row

    required property VelkUITrialUserParticipantList controller
    required property string userId
    required property string name
    required property string bib
    required property string email
    required property string info
    required property bool managed
    required property bool verified
    required property bool hidden

    objectName: "PU," + userId
    height: 76
    padding: Theme.small

    RowLayout {
        Layout.leftMargin: Theme.small
        Layout.preferredHeight: row.height - 2 * row.padding
        spacing: 0

        ColumnLayout {
            spacing: 1
            opacity: row.hidden ? 0.55 : 1

            Label { objectName: "Prenom_Nom"; text: row.name; role: Label.Strong; lines: 1 }
            RowLayout {
                visible: row.bib !== "" || row.info !== ""
                spacing: Theme.small

                Label {
                    objectName: "Numero"
                    Layout.fillWidth: false
                    visible: row.bib !== ""
                    text: row.bib
                    role: Label.Caption
                    font.weight: Font.Medium
                    color: Surface.highlight
                    lines: 1
                }
                Label { objectName: "Info1"; text: row.info; role: Label.Caption; lines: 1 }
            }
            Label { objectName: "Adressemail"; visible: row.managed && text !== ""; text: row.email; role: Label.Caption; lines: 1 }
        }
        IconButton {
            objectName: row.verified ? "PanelCertifie" : "PanelCertifier"
            visible: row.controller.organiser
            glyph: row.verified ? "verified" : "task_alt"
            color: row.verified ? Theme.success : Surface.muted
            glyphSize: 22
            text: row.verified ? qsTrId("ParticipantsUncertify") : qsTrId("ParticipantsCertify")
            onClicked: row.verified ? row.controller.onClickCertifie(row.userId) : row.controller.onClickCertifier(row.userId)
        }
        IconButton {
            objectName: "PanelOeil"
            visible: row.controller.organiser
            glyph: row.hidden ? "visibility_off" : "visibility"
            color: row.hidden ? Surface.highlight : Surface.muted
            glyphSize: 22
            text: row.hidden ? qsTrId("Hidden") : qsTrId("Hide")
            onClicked: row.controller.ToggleHideParticipant(row.userId)

            Item { objectName: row.hidden ? "ImageOeilON" : "ImageOeilOFF"; anchors.fill: parent }
        }
        IconButton {
            objectName: "PanelCroix"
            visible: row.managed
            glyph: "close"
            color: Surface.muted
            glyphSize: 22
            text: qsTrId("ParticipantsRemove")
            onClicked: row.controller.deleteParticipant(row.userId)
        }
    }
}
