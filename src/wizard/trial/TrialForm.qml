import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.wizard

SectionPage {
    id: page

    required property VelkUITrialCreateEpreuve controller

    section: controller
    actions: IconButton {
        objectName: "panelPlus"
        glyph: "add"
        text: qsTrId("TrialAddAnother")
        onClicked: page.controller.onClickPlus()
    }

    form: [
        Field { objectName: "trialName"; label: qsTrId("TrialName") },
        Field { objectName: "trialSubname"; label: qsTrId("TrialSubname"); placeholder: qsTrId("TrialSubnameHint") },
        TrialTypeForm {},
        ColumnLayout {
            spacing: Theme.small

            SummaryRow {
                objectName: "PanelDates"
                glyph: "event"
                text: qsTrId("HubDates")
                valueName: "trialDate"
                onClicked: page.controller.onClickDates()
            }
            SummaryRow {
                objectName: "PanelInscriptions"
                glyph: "how_to_reg"
                text: qsTrId("TrialRegistrations")
                valueName: "trialInscriptions"
                onClicked: page.controller.onClickTrialInscriptions()
            }
            SummaryRow {
                objectName: "PanelEquipe"
                glyph: "groups"
                text: qsTrId("TrialTeams")
                valueName: "trialNbTeams"
                onClicked: page.controller.onClickTeams()
            }
            SummaryRow {
                objectName: "PanelOrganisateurs"
                glyph: "manage_accounts"
                text: qsTrId("HubOrganisers")
                valueName: "trialNbOganizers"
                onClicked: page.controller.onClickTrialOrganizers()
            }
            SummaryRow {
                objectName: "PanelType"
                glyph: "help_outline"
                tone: Tone.Neutral
                text: qsTrId("TypeGuide")
                onClicked: page.controller.onClickTrialType()
            }
        }
    ]

    FormatPopup {}
}
