import QtQuick
import velkcup.kit
import velkcup.ordering

StepPage {
    id: page

    required property VelkUITrialCreatePrivateOrganiser controller

    step: controller
    number: 1
    title: qsTrId("PrivateOrganise")
    backName: "ImageReturnPrivateOrganiser"
    onNextClicked: controller.onClickNextStep()

    rows: [
        NavRow {
            objectName: "PanelEpreuve"
            glyph: "flag"
            text: qsTrId("PrivateTrial")
            detail: qsTrId("PrivateTrialDetail")
            onClicked: page.controller.onClickEpreuve()
        },
        NavRow {
            objectName: "PanelAdresse"
            glyph: "place"
            text: qsTrId("HubAddress")
            detail: qsTrId("PrivateAddressDetail")
            onClicked: page.controller.onClickAdresse()
        },
        NavRow {
            objectName: "PanelEquipes"
            glyph: "groups"
            text: qsTrId("TrialTeams")
            detail: qsTrId("PrivateTeamsDetail")
            onClicked: page.controller.onClickEquipes()
        }
    ]
}
