pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.wizard

SectionPage {
    id: page

    required property VelkUITrailCreateTeamsInfo controller

    section: controller
    menuName: "ImageMenuTrialCreateEquipeInfos"
    privateBackName: "ImageBackTrialCreateEquipeInfos"
    title: qsTrId("TeamsList")
    actions: DeleteModeButtons {
        deleting: page.controller.deleting
        onEntered: page.controller.onClickDustbin()
        onCancelled: page.controller.onClickCross()
    }

    form: [
        RowLayout {
            Label { text: qsTrId("TeamsCount"); role: Label.Overline }
            Badge { objectName: "trialNbTeams"; text: rows.count; tone: Tone.Neutral }
        },
        // Not a recycling list: a row must stay the same item while one of its fields is being edited.
        Repeater {
            id: rows
            model: page.controller.teams

            Card {
                id: row

                required property int index
                required property string name
                required property string number

                objectName: "TE," + index
                padding: Theme.medium

                RowLayout {
                    spacing: Theme.small

                    Field {
                        objectName: "InputFieldTeamName"
                        label: qsTrId("TeamsName")
                        text: row.name
                        onEdited: text => page.controller.editTeamName(row.index, text)
                        onEditingEnded: {
                            page.controller.onDeselectTeamName(row.index);
                            text = row.name;
                        }
                    }
                    Field {
                        objectName: "InputFieldTeamNumber"
                        Layout.fillWidth: false
                        Layout.preferredWidth: 88
                        label: qsTrId("TeamsNumber")
                        text: row.number
                        onEdited: text => page.controller.editTeamNumber(row.index, text)
                        onEditingEnded: {
                            page.controller.onDeselectTeamNumber(row.index);
                            text = row.number;
                        }
                    }
                    IconButton {
                        objectName: "PanelSupprimer"
                        Layout.alignment: Qt.AlignBottom
                        Layout.bottomMargin: Theme.tiny
                        visible: page.controller.deleting
                        text: qsTrId("Delete")
                        glyph: "remove_circle"
                        color: Surface.alert
                        onClicked: page.controller.OnClickSupprimer(row.index)
                    }
                }
            }
        },
        Button {
            objectName: "AddTeam"
            kind: Button.Secondary
            glyph: "add"
            text: qsTrId("TeamsAdd")
            onClicked: page.controller.onClickAddTeam()
        },
        NavRow {
            objectName: "PanelServicePlus"
            glyph: "support_agent"
            text: qsTrId("TeamsHelp")
            detail: qsTrId("TeamsHelpDetail")
            onClicked: page.controller.onClickServicePlus()
        }
    ]

    FailurePopup {
        objectName: "PanelDoublon"
        title: qsTrId("TeamsDuplicateTitle")
        text: qsTrId("TeamsDuplicate")
        onClosed: page.controller.hideBlocsPanels()
    }
    FailurePopup {
        objectName: "PanelInfoNonRenseignee"
        title: qsTrId("TeamsIncompleteTitle")
        text: qsTrId("TeamsIncomplete")
        onClosed: page.controller.hideBlocsPanels()
    }
}
