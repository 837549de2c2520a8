pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.trials

TrialPage {
    id: page

    required property VelkUITrialUsersList controller

    component SortButton: Tappable {
        id: sort

        required property int key

        checked: page.controller.sortKey === key
        horizontalPadding: Theme.tiny
        contentItem: Item {
            implicitWidth: badge.implicitWidth

            Badge { id: badge; anchors.centerIn: parent; height: 30; text: sort.text; glyph: sort.checked ? "sort" : ""; tone: sort.checked ? Tone.Accent : Tone.Neutral }
        }
    }

    screen: controller
    resultsTab: true
    menuName: "ImageMenuTrialResults"
    privateBackName: "ImageBackTrialResults"

    tools: [
        // It stays while the order is unpaid: nothing may be distributed until then.
        Notice {
            objectName: "PanelNoPayment"
            visible: page.controller.unpaid
            glyph: "receipt_long"
            text: qsTrId("ResultsUnpaidNotice")
        },
        // Nothing may be distributed either until the payment is known.
        ColumnLayout {
            objectName: "PaymentNotChecked"
            visible: page.controller.paymentUnknown
            spacing: Theme.small

            Notice { glyph: "error_outline"; tone: Tone.Danger; text: qsTrId("ResultsPaymentNotChecked") }
            Button {
                objectName: "CheckAgain"
                Layout.alignment: Qt.AlignHCenter
                compact: true
                kind: Button.Secondary
                glyph: "refresh"
                text: qsTrId("ResultsCheckPaymentAgain")
                onClicked: page.controller.checkPaymentAgain()
            }
        },
        RowLayout {
            Layout.topMargin: -Theme.tiny
            Layout.bottomMargin: -Theme.tiny
            visible: page.list.count > 0
            spacing: 0

            Label { text: qsTrId("ResultsSortBy"); role: Label.Caption }
            SortButton { objectName: "FiltreNom"; key: VelkUITrialUsersList.ByName; text: qsTrId("Lastname"); onClicked: page.controller.onClickFiltreNom() }
            SortButton { objectName: "FiltreDossard"; key: VelkUITrialUsersList.ByNumber; text: qsTrId("Number"); onClicked: page.controller.onClickFiltreDossard() }
            SortButton {
                objectName: "FiltrePlace"
                visible: places.checked
                key: VelkUITrialUsersList.ByPlace
                text: qsTrId("ResultsPlace")
                onClicked: page.controller.onClickFiltrePlace()
            }
        }
    ]
    delegate: ResultRow { width: page.list.rowWidth; controller: page.controller }

    footer: RowLayout {
        objectName: "Footer"
        spacing: Theme.small

        BusyButton {
            buttonName: "ButtonValider"
            // It sends the list, so not one that is unread or being read.
            buttonEnabled: page.controller.paymentAllows && page.controller.read.ready
            spinnerName: "loadingCircle3"
            glyph: "emoji_events"
            text: qsTrId("ResultsDistribute")
            onClicked: page.controller.ButtonValider()
        }
        IconButton {
            objectName: "BoutonAide"
            glyph: "help_outline"
            text: qsTrId("ResultsHow")
            onClicked: page.controller.prompt.onClickAide()
        }
    }

    TemplatePrompt { prompt: page.controller.prompt; onClosed: page.controller.hidePanelBloc() }
    Popup {
        objectName: "PanelSavePerfomances"
        glyph: "save"
        title: qsTrId("ResultsUnsaved")
        text: qsTrId("ResultsUnsavedAdvice")

        Button {
            objectName: "Confirm"
            visible: page.controller.paymentAllows
            available: page.controller.read.ready
            text: qsTrId("ResultsDistribute")
            onClicked: page.controller.ButtonValider()
        }
        Button { objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("WizardStay"); onClicked: page.controller.hidePanelBloc() }
        Button { objectName: "Discard"; kind: Button.Quiet; text: qsTrId("WizardLeaveAnyway"); onClicked: page.controller.onContinuewithoutSaving() }
    }
    Popup {
        objectName: "PanelDistributionReussie"
        glyph: "emoji_events"
        title: qsTrId("ResultsPreview")

        Label { objectName: "TxtDetail"; role: Label.Strong; centred: true }
        Label { objectName: "TxtNbreTropheesModifies"; color: Surface.muted; centred: true }
        Label { objectName: "TxtNbreTropheesSupprimes"; Layout.topMargin: -Theme.small; color: Surface.muted; centred: true }
        Switch { id: places; objectName: "toggleCalculePlace"; text: qsTrId("ResultsShowPlaces"); checked: true }
        Button { objectName: "Confirm"; text: qsTrId("ResultsDistributeNow"); onClicked: page.controller.onDistributionReussie() }
        Button { objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("Cancel"); onClicked: page.controller.hidePanelBloc() }
    }
    BusyPopup { objectName: "PanelDistributionEnCours"; title: qsTrId("ResultsDistributing") }
    SuccessPopup {
        objectName: "PanelDistributionDone"
        title: qsTrId("ResultsDistributed")
        text: qsTrId("ResultsDistributedAdvice")
        onClosed: page.controller.hidePanelBloc()
    }
    FailurePopup {
        objectName: "PanelEchecDeDistribution"
        title: qsTrId("ResultsNotDistributed")
        refusedText: qsTrId("ResultsNotDistributedAdvice")
        onClosed: page.controller.hidePanelBloc()
    }
    FailurePopup { objectName: "TeamsNotRead"; text: qsTrId("ResultsTeamsNotRead"); onClosed: visible = false }
    MessagePopup {
        objectName: "PanelNoDistribution"
        glyph: "lock_outline"
        title: qsTrId("ResultsNotDistributed")
        text: qsTrId("ResultsNoRight")
        onClosed: page.controller.hidePanelBloc()
    }
}
