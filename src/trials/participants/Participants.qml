pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.trials

TrialPage {
    id: page

    required property VelkUITrialUserParticipantList controller

    screen: controller
    menuName: "ImageMenuParticipants"
    privateBackName: "ImageBackParticipants"

    tools: ColumnLayout {
        visible: page.controller.organiser

        Tappable {
            objectName: "BannerCertifier"
            Layout.fillWidth: true
            Layout.topMargin: Theme.tiny
            text: qsTrId("ParticipantsCertifyAdvice")
            contentItem: Notice { glyph: "verified"; tone: Tone.Success; text: qsTrId("ParticipantsCertifyAdvice") }
            onClicked: page.controller.OnClickPanelCertifier()
        }
    }
    delegate: ParticipantRow { width: page.list.rowWidth; controller: page.controller }

    footer: RowLayout {
        visible: page.controller.organiser
        spacing: Theme.large

        CheckBox { objectName: "toggleEmail"; Layout.fillWidth: false; text: qsTrId("ParticipantsByMail"); checked: true }
        CheckBox { objectName: "toggleSms"; Layout.fillWidth: false; text: "SMS" }
        Button {
            objectName: "ButtonAvertir"
            // Sends the list, so not one that is unread or being read.
            available: page.controller.read.ready && !page.controller.notifying
            onClicked: page.controller.ButtonValider()
        }
    }

    SuccessPopup {
        objectName: "AvertissementReussi"
        title: qsTrId("ParticipantsNotified")
        textName: "TxtDetail"
        onClosed: page.controller.hidePanelBloc()
    }
    FailurePopup {
        objectName: "PanelEchecAvertissement"
        title: qsTrId("ParticipantsNotNotified")
        text: qsTrId("ParticipantsNotNotifiedAdvice")
        onClosed: page.controller.hidePanelBloc()
    }
    FailurePopup { objectName: "NotCertified"; text: qsTrId("ParticipantsNotCertified"); onClosed: visible = false }
    FailurePopup { objectName: "NotHidden"; text: qsTrId("ParticipantsNotHidden"); onClosed: visible = false }
    FailurePopup { objectName: "NotRemoved"; text: qsTrId("ParticipantsNotRemoved"); onClosed: visible = false }
    FailurePopup { objectName: "NotNotified"; text: qsTrId("ParticipantsNotSent"); onClosed: visible = false }
    ConfirmPopup {
        objectName: "PanelConfirmDeleteParticipant"
        destructive: true
        title: qsTrId("ParticipantsRemoveQuestion")
        confirmText: qsTrId("ParticipantsRemove")
        onConfirmed: page.controller.deleteParticipantConfirmed()
        onCancelled: page.controller.hidePanelBloc()
    }
}
