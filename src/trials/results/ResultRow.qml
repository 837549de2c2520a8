import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.trials

Card {
    id: row

    required property VelkUITrialUsersList controller
    required property int index
    required property int key
    required property string rowName
    required property string name
    required property string bib
    required property bool isTeam
    required property string result
    required property bool awarded
    required property bool withheld
    required property bool mistyped
    required property bool timeEntered
    readonly property ListView list: ListView.view

    function startEditing() {
        field.startEditing();
    }

    function editNext() {
        if (index + 1 >= list.count)
            return list.forceActiveFocus();
        list.positionViewAtIndex(index + 1, ListView.Contain);
        list.itemAtIndex(index + 1).startEditing();
    }

    objectName: rowName
    height: 64
    padding: Theme.small
    onResultChanged: if (!field.active) field.text = result
    Component.onCompleted: field.text = result
    // A row that scrolls away is about to show somebody else.
    ListView.onPooled: if (field.active) list.forceActiveFocus()
    ListView.onReused: field.text = result

    RowLayout {
        Layout.leftMargin: Theme.small
        Layout.preferredHeight: row.height - 2 * row.padding
        spacing: Theme.small

        Icon { objectName: "ImageEquipe"; visible: row.isTeam; glyph: "groups"; size: 20; color: Surface.muted }
        ColumnLayout {
            spacing: 1

            Label { objectName: row.isTeam ? "TextTeamName" : "TextParticipantName"; text: row.name; role: Label.Strong; lines: 1 }
            RowLayout {
                visible: row.bib !== "" || row.awarded
                spacing: Theme.tiny

                Label { objectName: "Numero"; Layout.fillWidth: false; visible: row.bib !== ""; text: row.bib; role: Label.Caption; lines: 1 }
                Icon { objectName: "Medailledistribuee"; visible: row.awarded; glyph: "emoji_events"; size: 16; color: Surface.highlight }
            }
        }
        Label {
            objectName: "TextResultat"
            Layout.fillWidth: false
            Layout.maximumWidth: 170
            Layout.rightMargin: Theme.small
            visible: !row.controller.editable
            text: row.result || (row.withheld ? qsTrId("ResultsWithheld") : qsTrId("NoResults"))
            role: row.result ? Label.Strong : Label.Caption
            lines: 1
        }
        Field {
            id: field
            objectName: "InputFieldScore1"
            Layout.fillWidth: false
            Layout.preferredWidth: row.mistyped ? 232 : 172
            visible: row.controller.editable
            boxHeight: Theme.tapTarget
            kind: Field.Decimal
            font.pixelSize: row.mistyped && text === "" ? Theme.captionSize : Theme.bodySize
            placeholder: row.mistyped ? row.controller.mistypedPlaceholder : row.controller.placeholder
            placeholderColor: row.mistyped ? Surface.alert : row.timeEntered ? Surface.highlight : Surface.muted
            onEditingStarted: {
                text = row.controller.onSelectSaisieResultat(row.key);
                filter = row.controller.filter;
            }
            onEdited: row.controller.onValueResultChanged(row.key, shownText)
            onEditingEnded: {
                row.controller.formatSaisieResultat(row.key);
                filter = null;
                text = row.result;
            }
            onAccepted: row.editNext()
        }
    }
}
