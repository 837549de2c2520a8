pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit
import velkcup.wizard

WizardPage {
    id: page

    required property VelkUITrialCreateInvitations controller

    privateFlow: controller.privateFlow
    menuName: "ImageMenuTrialCreateInvites"
    privateBackName: "ImageBackTrialCreateInvites"
    title: qsTrId("GuestsTitle")
    onBackClicked: controller.onClickBackPanel()
    actions: [
        IconButton {
            objectName: "PanelLoupeRecherche"
            glyph: search.visible ? "search_off" : "search"
            text: qsTrId("Search")
            onClicked: page.controller.OnClickRecherche()
        },
        IconButton {
            objectName: "PanelAide"
            visible: !search.visible
            glyph: "help_outline"
            text: qsTrId("GuestsOtherWays")
            onClicked: page.controller.guestImport.onClickAide()
        }
    ]

    content: [
        ColumnLayout {
            Layout.margins: list.leftMargin
            Layout.topMargin: Theme.large
            Layout.bottomMargin: 0
            spacing: Theme.medium

            SearchField { id: search; objectName: "searchZone"; visible: false; onEdited: page.controller.SetSearchFilter() }
            Choice {
                objectName: "ChildrenDropdown"
                visible: false
                label: qsTrId("GuestsTrial")
                onChosen: index => page.controller.OnChildSelect(index)
            }
            Notice { objectName: "TxtAstuce"; visible: !search.visible; text: qsTrId("GuestsTip") }
            Button {
                objectName: "TxtButton"
                visible: page.controller.AddUserPermitted && !search.visible
                kind: Button.Secondary
                glyph: "person_add"
                text: qsTrId("GuestsAdd")
                onClicked: page.controller.OnClickAddPreUser()
            }
            Label { id: counter; objectName: "NbreInvitations"; Layout.topMargin: Theme.tiny; role: Label.Overline }
        },
        RowList {
            id: list
            objectName: "scrollContent"

            delegate: GuestRow {
                width: list.rowWidth
                managed: page.controller.AddUserPermitted
                onRemoved: page.controller.deletePreUser(guestId)
            }

            Spinner { objectName: "Reading"; parent: list; anchors.centerIn: parent; visible: false }
            EmptyState {
                parent: list
                anchors.centerIn: parent
                width: list.rowWidth
                visible: list.count === 0 && counter.text !== ""
                glyph: search.text === "" ? "people_outline" : "search_off"
                title: search.text === "" ? qsTrId("GuestsNobody") : qsTrId("GuestsNoMatch")
            }
            NotRead {
                objectName: "GuestsNotRead"
                parent: list
                anchors.centerIn: parent
                width: list.rowWidth
                visible: list.count === 0 && page.controller.read.failed
                read: page.controller.read
                text: page.privateFlow ? qsTrId("GuestsListNotRead") : qsTrId("RegistrantsNotRead")
            }
        }
    ]
    footer: Button { objectName: "BoutonOK"; visible: !search.visible; text: qsTrId("OK"); onClicked: page.controller.onClickOK() }

    ConfirmPopup {
        objectName: "PanelConfirmDeletePreUser"
        destructive: true
        title: qsTrId("GuestsDelete")
        onConfirmed: page.controller.deleteParticipantConfirmed()
        onCancelled: page.controller.hidePanelBloc()
    }
    SuccessPopup {
        objectName: "PanelEnregistrementReussi"
        title: qsTrId("GuestsAdded")
        textName: "ParticipantJustAdded"
        onClosed: page.controller.onConfirmSaveOk()
    }
    GuestImportPopups { controller: page.controller.guestImport }
    FailurePopup { objectName: "NotRemoved"; text: qsTrId("GuestsNotRemoved"); onClosed: visible = false }
    FailurePopup { objectName: "NotRead"; text: qsTrId("GuestsNotRead"); onClosed: visible = false }
}
