import QtQuick
import velkcup.kit
import velkcup.wizard

SectionPage {
    id: page

    required property VelkUITrialCreateVisibilite controller

    component Audience: Choice {
        options: [qsTrId("VisibilityParticipants"), qsTrId("VisibilityEverybody"), qsTrId("VisibilityOrganisers")]
    }

    section: controller
    title: qsTrId("HubVisibility")

    form: [
        Field {
            objectName: "eventCode"
            glyph: readOnly ? "lock_outline" : "confirmation_number"
            label: qsTrId("VisibilityCode")
            onEditingEnded: page.controller.onCodeEndEdit(text)
        },
        Card {
            SwitchFaces {
                objectName: "Visible"
                tag: "NotSaved"
                nameWhenOn: "visibleOn"
                nameWhenOff: "visibleOff"
                text: qsTrId("VisibilityPublic")
                detail: qsTrId("VisibilityPublicDetail")
                onTappedOn: page.controller.onClickVisibleOn()
                onTappedOff: page.controller.onClickVisibleOff()
            }
            Divider {}
            SwitchFaces {
                objectName: "Restriction"
                nameWhenOn: "restrictionOn"
                nameWhenOff: "restrictionOff"
                text: qsTrId("VisibilityRestricted")
                detail: qsTrId("VisibilityRestrictedDetail")
                onTappedOn: page.controller.onClickRestrictionOn()
                onTappedOff: page.controller.onClickRestrictionOff()
            }
        },
        SectionTitle { text: qsTrId("VisibilityWhoSees") },
        Audience { objectName: "visibleParticipants"; label: qsTrId("VisibilityParticipantList") },
        Audience { objectName: "visibleTrophies"; label: qsTrId("VisibilityTrophyList") },
        Audience { objectName: "visibleResults"; label: qsTrId("VisibilityResults") }
    ]

    FailurePopup {
        objectName: "panelCodeExiste"
        title: qsTrId("VisibilityCodeTaken")
        text: qsTrId("VisibilityCodeTakenAdvice")
        onClosed: page.controller.hideBlocs()
    }
    FailurePopup { objectName: "CodeNotChecked"; text: qsTrId("VisibilityCodeNotChecked"); onClosed: visible = false }
    MessagePopup {
        objectName: "PanelOptionReservee"
        glyph: "lock_outline"
        title: qsTrId("VisibilityReserved")
        text: qsTrId("VisibilityReservedAdvice")
        onClosed: page.controller.hideBlocs()
    }
}
