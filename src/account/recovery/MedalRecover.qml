pragma ComponentBehavior: Bound

import QtQuick
import velkcup.account
import velkcup.frame
import velkcup.kit

Page {
    id: page

    required property VelkUIMedalRecover controller

    title: qsTrId("MenuRecover")
    leading: MenuIcon {}

    content: ScrollColumn {
        spacing: Theme.medium

        TitledText {
            spacing: Theme.tiny
            titleRole: Label.Title
            title: qsTrId("RecoverSearchTitle")
            detail: qsTrId("RecoverSearchAdvice")
        }
        SearchField {
            objectName: "SearchInput"
            boxHeight: Theme.controlHeight
            placeholder: qsTrId("RecoverSearchHint")
            onEdited: text => page.controller.OnSearch(text)
            onAccepted: page.controller.OnClickConfirm()
        }
        Repeater {
            objectName: "Events"

            NavRow {
                required property string trialId
                required property string eventName

                objectName: trialId
                glyph: "flag"
                text: eventName
                onClicked: page.controller.OnClickPanelEvent(trialId)
            }
        }
        Notice { objectName: "TextNoEvents"; glyph: "search_off"; tone: Tone.Neutral; text: qsTrId("RecoverNoEvents") }
        Notice { objectName: "TextPrivateEvents"; glyph: "lock_outline"; text: qsTrId("RecoverPrivateEvents") }
    }
    footer: Button { objectName: "ConfirmButton"; text: qsTrId("Confirm"); onClicked: page.controller.OnClickConfirm() }

    ClaimPopup { onConfirmed: page.controller.RetrieveResult(); onCancelled: page.controller.OnClickCancel() }
}
