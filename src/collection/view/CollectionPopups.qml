import QtQuick
import velkcup.collection
import velkcup.frame
import velkcup.kit

// The popups of a CollectionView.
Item {
    id: popups

    required property CollectionView controller
    // The list dims itself under its popups; the carrousel stays in full view.
    property bool dimmed: true
    readonly property color veil: dimmed ? Theme.dimmer : Theme.clear

    anchors.fill: parent
    z: 10

    Popup {
        objectName: "BlocInvitation"
        color: popups.veil
        glyph: "mail_outline"
        title: qsTrId("InvitationTitle")

        Label { objectName: "TxtNomEvent"; role: Label.Title; centred: true }
        Label { objectName: "TxtDateEvent"; visible: text !== ""; bottomPadding: Theme.small; color: Surface.muted; centred: true }
        Button { objectName: "Accept"; text: qsTrId("InvitationAccept"); onClicked: popups.controller.OpenRegisterForTrialScene() }
        Button { objectName: "Decline"; kind: Button.Secondary; text: qsTrId("InvitationDecline"); onClicked: popups.controller.UnregisterForTrial() }
        Button { objectName: "SeeTrial"; kind: Button.Quiet; text: qsTrId("InvitationSeeTrial"); onClicked: popups.controller.OnClickSeeInvitedTrial() }
    }
    EventCodePopup {
        color: popups.veil
        onConfirmed: popups.controller.RegisterWithCode()
        onCancelled: popups.controller.HideBlocCodeEvent()
    }
    RegistrationDonePopup { color: popups.veil; onClosed: popups.controller.HideSuccessfulRegistrationPopup() }
    FailurePopup {
        objectName: "JoinFailure"
        color: popups.veil
        text: qsTrId("InvitationNotJoined")
        onClosed: visible = false
    }
}
