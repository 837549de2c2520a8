import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.wizard

HubPage {
    id: page

    required property VelkUITrialCreate controller

    hub: controller

    content: ScrollColumn {
        objectName: "scrollViewObject"
        margin: Theme.large
        spacing: Theme.small

        SectionTitle { Layout.bottomMargin: 0; text: qsTrId("HubEvent") }
        SummaryRow {
            objectName: "PanelDesignation"
            glyph: "edit"
            text: qsTrId("HubDesignation")
            valueName: "txtName"
            onClicked: page.controller.onClickDesignation()
        }
        SummaryRow {
            objectName: "PanelDates"
            glyph: "event"
            text: qsTrId("HubDates")
            valueName: "txtDate"
            onClicked: page.controller.onClickDates()
        }
        SummaryRow {
            objectName: "PanelEpreuves"
            glyph: "flag"
            text: qsTrId("HubTrials")
            valueName: "txtTrials"
            onClicked: page.controller.onClickEpreuves()
        }
        SummaryRow {
            objectName: "PanelAdresse"
            glyph: "place"
            text: qsTrId("HubAddress")
            valueName: "txtAdress"
            onClicked: page.controller.onClickAdresse()
        }
        SummaryRow {
            objectName: "PanelSponsor"
            glyph: "workspace_premium"
            text: qsTrId("HubSponsor")
            valueName: "txtSponsor"
            onClicked: page.controller.onClickSponsor()
        }
        SectionTitle { Layout.bottomMargin: 0; text: qsTrId("HubPeople") }
        SummaryRow {
            objectName: "PanelInvitations"
            glyph: "group_add"
            text: qsTrId("HubInvitations")
            valueName: "txtInvites"
            onClicked: page.controller.onClickInvitations()
        }
        SummaryRow {
            objectName: "PanelCommunication"
            glyph: "mail_outline"
            text: qsTrId("HubMails")
            valueName: "txtInvitations"
            onClicked: page.controller.onClickCommunication()
        }
        SummaryRow {
            objectName: "PanelOrganisateurs"
            glyph: "manage_accounts"
            text: qsTrId("HubOrganisers")
            valueName: "txtOrganizers"
            onClicked: page.controller.onClickOrganizer()
        }
        SummaryRow {
            objectName: "PanelVisibilite"
            glyph: "visibility"
            text: qsTrId("HubVisibility")
            valueName: "txtVisibility"
            onClicked: page.controller.onClickVisibilite()
        }
        SummaryRow {
            objectName: "PanelCG"
            glyph: "gavel"
            text: qsTrId("HubTerms")
            valueName: "txtCG"
            onClicked: page.controller.onClickCG()
        }
        SectionTitle { Layout.bottomMargin: 0; text: qsTrId("HubMedals") }
        SummaryRow {
            objectName: "PanelCreation"
            glyph: "brush"
            text: qsTrId("HubDesign")
            onClicked: page.controller.onClickMedalCreation()
        }
        SummaryRow {
            objectName: "PanelAttribution"
            glyph: "military_tech"
            text: qsTrId("HubAttribution")
            onClicked: page.controller.onClickMedalAttribution()
        }
        SummaryRow {
            objectName: "PanelDistributionMethod"
            glyph: "schedule_send"
            text: qsTrId("HubMethod")
            onClicked: page.controller.onClickMedalDistributionMethod()
        }
        SummaryRow {
            objectName: "PanelDistribution"
            glyph: "leaderboard"
            text: qsTrId("HubResults")
            onClicked: page.controller.onClickMedalDistribution()
        }
        SectionTitle { Layout.bottomMargin: 0; text: qsTrId("HubLastChecks") }
        SummaryRow {
            objectName: "PanelConsultation"
            glyph: "fact_check"
            text: qsTrId("HubRecap")
            onClicked: page.controller.onClickRecap()
        }
        SummaryRow {
            objectName: "PanelServicePlus"
            glyph: "support_agent"
            text: qsTrId("HubServicePlus")
            onClicked: page.controller.onClickServicePlus()
        }
    }

    MessagePopup {
        objectName: "BlocCustomNotAllowed"
        glyph: "lock_outline"
        title: qsTrId("HubCustomNotAllowed")
        text: qsTrId("HubCustomNotAllowedAdvice")
        onClosed: page.controller.hideBlocCustomNotAllowed()
    }
}
