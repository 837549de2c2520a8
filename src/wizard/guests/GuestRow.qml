import QtQuick
import QtQuick.Layouts
import velkcup.kit

Card {
    id: row

    required property string guestId
    required property string name
    required property string number
    required property string email
    required property string info
    property bool managed

    signal removed

    objectName: "PP," + guestId
    padding: Theme.medium

    RowLayout {
        spacing: Theme.medium

        IconDisc { glyph: "person_outline" }
        ColumnLayout {
            spacing: 2

            Label { objectName: "Prenom_Nom"; text: row.name; role: Label.Strong; lines: 1 }
            Label { objectName: "Adressemail"; visible: row.managed; text: row.email; role: Label.Caption; lines: 1 }
            Label { objectName: "Info1"; visible: text !== ""; text: row.info; role: Label.Caption; lines: 1 }
        }
        Badge { objectName: "Numero"; visible: text !== ""; text: row.number; tone: Tone.Neutral }
        IconButton {
            objectName: "PanelCroix"
            Layout.leftMargin: -Theme.small
            visible: row.managed
            text: qsTrId("Delete")
            glyph: "close"
            glyphSize: 20
            color: Surface.muted
            onClicked: row.removed()
        }
    }
}
