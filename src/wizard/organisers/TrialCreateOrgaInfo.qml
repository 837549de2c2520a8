pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.wizard

SectionPage {
    id: page

    required property VelkUITrialCreateOrgaInfo controller

    component Right: SwitchFaces {
        nameWhenOn: objectName + "On"
        nameWhenOff: objectName + "Off"
    }

    section: controller
    title: qsTrId("OrganiserTitle")
    actions: IconButton {
        objectName: "PanelPoubelle"
        glyph: "delete_outline"
        text: qsTrId("Delete")
        onClicked: page.controller.OnClickDeleteOrga()
    }

    form: [
        Field {
            objectName: "organizerName"
            kind: Field.Name
            glyph: "search"
            label: qsTrId("OrganisersName")
            placeholder: qsTrId("OrganisersNameHint")
            onEdited: text => page.controller.onFieldValueChange(text)

            ErrorText { objectName: "organizerError"; text: qsTrId("OrganisersChooseUser") }
        },
        ColumnLayout {
            objectName: "panelPreOrganizers"
            Layout.topMargin: -Theme.small
            visible: page.controller.suggestions.length > 0
            spacing: Theme.tiny

            Repeater {
                model: page.controller.suggestions

                NavRow {
                    required property int index
                    required property string modelData

                    objectName: "TextPreOrga" + (index + 1)
                    visible: text !== ""
                    glyph: "person_outline"
                    text: modelData
                    chevron: false
                    onClicked: page.controller.onClickUser(index)
                }
            }
        },
        SectionTitle { text: qsTrId("OrganisersRights") },
        Card {
            spacing: Theme.tiny

            Right {
                objectName: "participants"
                text: qsTrId("OrganisersRightParticipants")
                onTappedOn: page.controller.onClickParticipantsOn()
                onTappedOff: page.controller.onClickParticipantsOff()
            }
            Right {
                objectName: "medal"
                text: qsTrId("OrganisersRightMedals")
                onTappedOn: page.controller.onClickMedalOn()
                onTappedOff: page.controller.onClickMedalOff()
            }
            Right {
                objectName: "results"
                text: qsTrId("OrganisersRightResults")
                onTappedOn: page.controller.onClickResultsOn()
                onTappedOff: page.controller.onClickResultsOff()
            }
            Right {
                objectName: "event"
                text: qsTrId("OrganisersRightEvent")
                onTappedOn: page.controller.onClickEventOn()
                onTappedOff: page.controller.onClickEventOff()
            }
            Right {
                objectName: "organizer"
                text: qsTrId("OrganisersRightOrganisers")
                onTappedOn: page.controller.onClickOrganizerOn()
                onTappedOff: page.controller.onClickOrganizerOff()
            }
        }
    ]

    ConfirmPopup {
        objectName: "BlocSuppression"
        destructive: true
        title: qsTrId("OrganisersRemove")
        textName: "BlocSuppressionOrgaName"
        onConfirmed: page.controller.OnClickConfirmDelete()
        onCancelled: page.controller.OnClickCancelDelete()
    }
    ConfirmPopup {
        objectName: "BlocNoRightsSelected"
        title: qsTrId("OrganisersNoRight")
        text: qsTrId("OrganisersNoRightDetail")
        confirmText: qsTrId("OrganisersContinue")
        onConfirmed: page.controller.OnClickContinueNoRightSelected()
        onCancelled: page.controller.HideBlocNoRightsSelected()
    }
    FailurePopup { objectName: "RemovalFailed"; text: qsTrId("OrganisersRemovalFailed"); onClosed: visible = false }
}
