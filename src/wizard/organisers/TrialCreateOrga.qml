pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit
import velkcup.wizard

WizardPage {
    id: page

    required property VelkUITrialCreateOrga controller

    title: qsTrId("OrganisersTitle")
    onBackClicked: controller.onClickBackPanel()
    actions: DeleteModeButtons {
        available: page.controller.read.ready
        deleting: page.controller.deleting
        onEntered: page.controller.onClickDustbin()
        onCancelled: page.controller.onClickCross()
    }

    content: [
        Button {
            objectName: "AddOrganizer"
            Layout.margins: list.leftMargin
            Layout.topMargin: Theme.large
            Layout.bottomMargin: Theme.tiny
            kind: Button.Secondary
            glyph: "person_add"
            text: qsTrId("OrganisersAdd")
            onClicked: page.controller.onClickAddOrganizer()
        },
        RowList {
            id: list
            objectName: "scrollContent"

            delegate: NavRow {
                required property int num
                required property string name
                required property bool removing

                objectName: "UT," + num
                width: list.rowWidth
                available: !removing
                glyph: "person_outline"
                text: name
                chevron: !page.controller.deleting
                trailing: Icon {
                    objectName: "PanelSupprimer"
                    visible: page.controller.deleting
                    glyph: "remove_circle"
                    color: Surface.alert
                }
                onClicked: page.controller.OnClickUserTrial(num)
            }
        }
    ]
    footer: Button { objectName: "BoutonOK"; text: qsTrId("OK"); onClicked: page.controller.onClickOK() }

    Spinner { objectName: "Reading"; anchors.centerIn: parent; visible: false }
    EmptyState {
        objectName: "NoOrganiser"
        anchors.centerIn: parent
        width: list.rowWidth - 2 * Theme.wide
        visible: list.count === 0 && page.controller.read.ready
        glyph: "supervisor_account"
        title: qsTrId("OrganisersNone")
        text: qsTrId("OrganisersNoneDetail")
    }
    NotRead {
        objectName: "OrganisersNotRead"
        anchors.centerIn: parent
        width: list.rowWidth - 2 * Theme.wide
        visible: list.count === 0 && page.controller.read.failed
        read: page.controller.read
        text: qsTrId("OrganisersNotRead")
    }
    FailurePopup { objectName: "RemovalFailed"; text: qsTrId("OrganisersRemovalFailed"); onClosed: visible = false }
    FailurePopup { objectName: "NotRead"; text: qsTrId("OrganisersNotRead"); onClosed: visible = false }
}
