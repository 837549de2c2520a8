import QtQuick
import velkcup.frame
import velkcup.kit
import velkcup.wizard

// The frame of a HubScreen: give it `hub: controller` and its `content`.
Page {
    id: page

    required property HubScreen hub
    property alias backName: back.objectName

    component ReadyPopup: ConfirmPopup {
        glyph: "rocket_launch"
        title: qsTrId("HubReady")
        confirmText: qsTrId("HubLaunch")
    }

    leading: [
        Row {
            objectName: "PanelCroixGrise"

            BackButton { id: back; onClicked: page.hub.onClickCross() }
        },
        Spinner { objectName: "loadingCircle"; width: Theme.tapTarget; height: Theme.tapTarget; size: 24; visible: false }
    ]
    actions: [
        IconButton {
            objectName: "PanelPoubelle"
            glyph: "delete_outline"
            text: qsTrId("Delete")
            onClicked: page.hub.onClickDustbin()
        },
        MenuIcon {}
    ]

    footer: [
        NotRead { objectName: "TrialsUnread"; read: page.hub.trials; brief: true; text: qsTrId("WizardTrialsNotRead") },
        Button {
            objectName: "PanelLancerEvent"
            glyph: "rocket_launch"
            text: qsTrId("HubLaunch")
            onClicked: page.hub.onClickLaunchTrial()
        },
        Notice { objectName: "LaunchedTrialPanel"; visible: false; glyph: "check_circle"; tone: Tone.Success }
    ]

    ConfirmPopup {
        objectName: "PanelSupression"
        destructive: true
        title: qsTrId("HubDelete")
        text: qsTrId("HubDeleteAdvice")
        onConfirmed: page.hub.onConfirmSuppression()
        onCancelled: page.hub.hidePanelBlocs()
    }
    ReadyPopup { objectName: "BlocEventMail"; onConfirmed: page.hub.onClickConfirmLaunch(); onCancelled: page.hub.hideBlocEventMail() }
    ReadyPopup { objectName: "BlocEventNoMail"; onConfirmed: page.hub.onClickConfirmLaunch(); onCancelled: page.hub.hideBlocEventNoMail() }
    BusyPopup { objectName: "launchingLoader"; title: qsTrId("HubLaunching") }
    SuccessPopup {
        objectName: "BlocEventComplet"
        title: qsTrId("HubLaunched")
        onClosed: page.hub.onClickEventCompleteContinue()
    }
    FailurePopup {
        id: incomplete
        objectName: "BlocEventIncomplet"
        title: qsTrId("HubIncomplete")
        // An event not yet stored has no cause: only the recap can tell what it lacks.
        refusedText: incomplete.cause === "refused" ? qsTrId("HubLaunchRefused") : qsTrId("HubIncompleteAdvice")
        onClosed: page.hub.hideBlocEventIncomplet()
    }
    FailurePopup { objectName: "NotDeleted"; text: qsTrId("HubNotDeleted"); onClosed: visible = false }
    FailurePopup { objectName: "TrialsNotRead"; text: qsTrId("HubTrialsNotRead"); onClosed: visible = false }
}
