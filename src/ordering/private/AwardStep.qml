import QtQuick
import velkcup.kit
import velkcup.ordering

StepPage {
    id: page

    required property VelkUITrialCreatePrivateRemise controller

    step: controller
    number: 3
    title: qsTrId("PrivateAward")
    backName: "ImageReturnPrivateRemise"
    onPreviousClicked: controller.onClickPreviousStep()

    rows: [
        NavRow {
            objectName: "PanelCreation"
            glyph: "brush"
            text: qsTrId("HubDesign")
            detail: qsTrId("PrivateDesignDetail")
            onClicked: page.controller.OnClickTrophyCreation()
        },
        NavRow {
            objectName: "PanelAttribution"
            glyph: "military_tech"
            text: qsTrId("HubAttribution")
            detail: qsTrId("PrivateAttributionDetail")
            onClicked: page.controller.OnClickTrophyAttribution()
        },
        NavRow {
            objectName: "PanelParticipants"
            glyph: "people_outline"
            text: qsTrId("PrivateParticipants")
            detail: qsTrId("PrivateParticipantsDetail")
            onClicked: page.controller.OnClickParticipants()
        },
        NavRow {
            objectName: "PanelResultats"
            glyph: "leaderboard"
            text: qsTrId("HubResults")
            detail: qsTrId("PrivateResultsDetail")
            onClicked: page.controller.OnClickTrialResults()
        }
    ]

    ConfirmPopup {
        objectName: "BlocNotLaunched"
        glyph: "rocket_launch"
        title: qsTrId("PrivateNotLaunched")
        text: qsTrId("PrivateNotLaunchedAdvice")
        confirmText: qsTrId("PrivateGoToLaunch")
        onConfirmed: page.controller.GoToLaunchScene()
        onCancelled: page.controller.ToggleBlocNotLaunched(false)
    }
}
