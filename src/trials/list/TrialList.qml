pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit
import velkcup.trials

Page {
    id: page

    required property VelkUITrialsList controller

    title: qsTrId("MenuTrials")
    leading: RouterIcon {
        objectName: page.controller.ownMode ? "ImageBackTrialList" : "ImageMenuTrialList"
        glyph: page.controller.ownMode ? "arrow_back" : "menu"
        text: page.controller.ownMode ? qsTrId("Back") : qsTrId("Menu")
    }
    actions: SearchToggle { screen: page.controller }

    content: [
        Rectangle {
            objectName: "panelCodeNoir"
            Layout.fillWidth: true
            implicitHeight: code.height + Theme.medium
            visible: !page.controller.ownMode
            color: Surface.ground
            Surface.dark: true

            Field {
                id: code
                objectName: "codeHaut"
                anchors.horizontalCenter: parent.horizontalCenter
                width: list.rowWidth
                glyph: "confirmation_number"
                placeholder: qsTrId("TrialsCodeHint")
                onEdited: page.controller.OnCodeChange()
                onAccepted: page.controller.OnClickCodeOk()
                trailing: [
                    Button {
                        objectName: "panelBouttonOk"
                        visible: !page.controller.codeApplied
                        compact: true
                        kind: Button.Quiet
                        text: qsTrId("OK")
                        onClicked: page.controller.OnClickCodeOk()
                    },
                    IconButton {
                        objectName: "panelButtonCroix"
                        visible: page.controller.codeApplied
                        glyph: "close"
                        text: qsTrId("Clear")
                        onClicked: page.controller.clearCodeFilter()
                    }
                ]
            }
        },
        // In the column, the hint moves the list down while it shows, and covers none of its rows.
        Hint {
            objectName: "tutoEvent"
            Layout.leftMargin: list.leftMargin + Theme.small
            Layout.topMargin: Theme.small
            visible: false
            arrowX: Theme.wide
            text: qsTrId("TrialsCodeTutorial")

            MouseArea { anchors.fill: parent; onClicked: page.controller.onClickTuto() }
        },
        SearchBar { screen: page.controller },
        RowList {
            id: list
            objectName: "scrollViewObject"
            topMargin: Theme.large
            spacing: Theme.medium
            delegate: TrialRow { width: list.rowWidth; controller: page.controller }
        }
    ]
    footer: Button {
        objectName: "CreateTrialButton"
        visible: page.controller.ownMode
        glyph: "add"
        text: qsTrId("TrialsCreate")
        onClicked: page.controller.onClickTrialCreate()
    }

    EmptyState {
        objectName: "NoTrial"
        anchors.centerIn: parent
        width: list.rowWidth - 2 * Theme.wide
        visible: false
        glyph: "flag"
        text: qsTrId("TrialsNone")
    }
    NotRead {
        objectName: "EventsNotRead"
        anchors.centerIn: parent
        width: list.rowWidth - 2 * Theme.wide
        // A code may still find events.
        visible: page.controller.read.failed && list.count === 0
        read: page.controller.read
        text: qsTrId("TrialsNotRead")
    }
    Spinner { objectName: "loadingCircle"; anchors.centerIn: parent; visible: false }

    Popup {
        objectName: "panelCodeEvent"
        glyph: "lock_outline"
        title: qsTrId("VisibilityRestricted")
        text: qsTrId("EventCodeAdvice")

        Field {
            objectName: "codeBloc"
            Layout.bottomMargin: Theme.small
            placeholder: qsTrId("EventCodeHint")
            alignment: TextInput.AlignHCenter
            onAccepted: page.controller.onConfirmBlocCodeEvent()
        }
        Button { objectName: "Confirm"; text: qsTrId("Confirm"); onClicked: page.controller.onConfirmBlocCodeEvent() }
        Button { objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("Cancel"); onClicked: page.controller.hideBlocsPanel() }
    }
    FailurePopup {
        objectName: "PanelNoEventWithThisCode"
        title: qsTrId("TrialsWrongCode")
        text: qsTrId("TrialsWrongCodeAdvice")
        onClosed: page.controller.hideBlocsPanel()
    }
    NotPublicPopup { onClosed: page.controller.hideBlocsPanel() }
    ConfirmPopup {
        objectName: "PanelDejaParticipant"
        glyph: "person_add"
        title: qsTrId("TrialsAlreadyIn")
        text: qsTrId("TrialsAlreadyInQuestion")
        confirmText: qsTrId("Yes")
        cancelText: qsTrId("No")
        onConfirmed: page.controller.OnClickOuiInscriptionAutreEpreuve()
        onCancelled: page.controller.hideBlocsPanel()
    }
    RegistrationDonePopup { onClosed: page.controller.hideBlocsPanel() }
    ConfirmPopup {
        objectName: "PanelSupression"
        destructive: true
        title: qsTrId("HubDelete")
        textName: "TxtName"
        onConfirmed: page.controller.onConfirmSuppression()
        onCancelled: page.controller.onClickCancelDelete()
    }
    FailurePopup { objectName: "NotDeleted"; text: qsTrId("HubNotDeleted"); onClosed: visible = false }
    FailurePopup { objectName: "NotRead"; text: qsTrId("TrialsNotRead"); onClosed: visible = false }
    FailurePopup { objectName: "CodeNotChecked"; text: qsTrId("TrialsCodeNotChecked"); onClosed: visible = false }
}
