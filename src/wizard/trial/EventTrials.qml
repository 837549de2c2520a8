pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit
import velkcup.wizard

WizardPage {
    id: page

    required property VelkUITrialCreateListeEpreuves controller

    title: qsTrId("HubTrials")
    onBackClicked: controller.onClickBackPanel()
    actions: DeleteModeButtons {
        available: page.controller.read.ready
        deleting: page.controller.deleting
        onEntered: page.controller.onClickDustbin()
        onCancelled: page.controller.onClickCross()
    }

    content: RowList {
        id: list
        objectName: "scrollViewObject"
        topMargin: Theme.large

        delegate: NavRow {
            required property int index
            required property string label

            objectName: "PT," + index
            width: list.rowWidth
            text: label
            glyph: page.controller.deleting ? "delete_outline" : "flag"
            tone: page.controller.deleting ? Tone.Danger : Tone.Accent
            chevron: !page.controller.deleting
            onClicked: page.controller.OnClickTrial(index)
        }

        NotRead {
            objectName: "EventTrialsNotRead"
            parent: list
            anchors.centerIn: parent
            width: list.rowWidth - 2 * Theme.wide
            visible: list.count === 0 && page.controller.read.failed
            read: page.controller.read
            text: qsTrId("WizardTrialsNotRead")
        }
    }
    footer: [
        RowLayout {
            spacing: Theme.small

            Button {
                objectName: "Add"
                Layout.preferredWidth: 100
                // Both copy a trial of the list, which must be in.
                available: page.controller.read.ready
                kind: Button.Secondary
                glyph: "add"
                text: qsTrId("TrialsAdd")
                onClicked: page.controller.onClickCreateChildTrial()
            }
            Button {
                objectName: "Duplicate"
                Layout.preferredWidth: 100
                available: page.controller.read.ready
                kind: Button.Secondary
                glyph: "content_copy"
                text: qsTrId("TrialsDuplicate")
                onClicked: page.controller.onClickTrialDuplication1()
            }
        },
        BusyButton { onClicked: page.controller.OnClickOK() }
    ]

    Popup {
        objectName: "PanelDuplication"
        glyph: "content_copy"
        title: qsTrId("TrialsDuplicateWhich")

        Choice { objectName: "epreuveToDuplicate"; Layout.bottomMargin: Theme.small }
        Button { objectName: "Confirm"; text: qsTrId("TrialsDuplicate"); onClicked: page.controller.onClickTrialDuplication2() }
        Button { objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("Cancel"); onClicked: page.controller.hidePanelBlocs() }
    }
    FailurePopup { objectName: "PanelEchecCreation"; lostText: qsTrId("TrialsNotChanged"); refusedText: qsTrId("TrialsNotChangedRefused"); onClosed: page.controller.hidePanelBlocs() }
}
