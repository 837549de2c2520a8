import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.ordering
import velkcup.wizard

HubPage {
    id: page

    required property VelkUITrialCreatePrivateEvent controller

    hub: controller
    title: qsTrId("HomePrivate")
    backName: "ImageReturnCreatePrivateEvent"

    content: ScrollColumn {
        spacing: Theme.medium

        Field {
            objectName: "eventName"
            Layout.bottomMargin: Theme.small
            label: qsTrId("DesignationName")
            onEdited: page.controller.OnInputValueChanged()

            ErrorText { objectName: "PanelLigneIncorrect" }
        }
        NavRow {
            objectName: "Etape1"
            glyph: "looks_one"
            text: qsTrId("PrivateOrganise")
            detail: qsTrId("PrivateOrganiseDetail")
            onClicked: page.controller.onClickOrganizeEvent()
        }
        NavRow {
            objectName: "Etape2"
            glyph: "looks_two"
            text: qsTrId("PrivateInvite")
            detail: qsTrId("PrivateInviteDetail")
            onClicked: page.controller.onClickInviteParticipants()
        }
        NavRow {
            objectName: "Etape3"
            glyph: "looks_3"
            text: qsTrId("PrivateAward")
            detail: qsTrId("PrivateAwardDetail")
            onClicked: page.controller.onClickGererRemiseDePrix()
        }
        NavRow {
            objectName: "PanelRecap"
            Layout.topMargin: Theme.small
            glyph: "fact_check"
            tone: Tone.Neutral
            text: qsTrId("HubRecap")
            onClicked: page.controller.onClickRecap()
        }
    }

    SaveFailedPopup {
        objectName: "NameNotSaved"
        onConfirmed: page.controller.retrySave()
        onCancelled: visible = false
    }
}
