pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.kit

Scene {
    id: scene

    required property VelkUIUserTrophyRecoverChoice controller

    BusyPopup { objectName: "Searching"; title: qsTrId("RecoverSearching") }
    MessagePopup {
        objectName: "PanelNoTrophyMatch"
        glyph: "search_off"
        tone: Tone.Neutral
        title: qsTrId("RecoverNoMatch")
        text: qsTrId("RecoverNoMatchAdvice")
        onClosed: scene.controller.unloadScene()
    }
    Popup {
        objectName: "PanelRetrievedTrophies"
        title: qsTrId("RecoverChoiceTitle")
        text: qsTrId("RecoverChoiceAdvice")

        Repeater {
            objectName: "Candidates"

            CheckBox {
                id: candidate

                required property int index
                required property string resultId
                required property string name
                required property string rankText
                required property string bibOrTeam

                objectName: "PanelChoix" + (index + 1)
                radio: true
                padding: Theme.medium
                verticalPadding: Theme.medium
                checked: scene.controller.selectedId === resultId
                text: name
                detail: [rankText, bibOrTeam].filter(part => part !== "").join("  ·  ")
                background: Rectangle { radius: Theme.radius; color: candidate.checked ? Theme.accentSoft : Surface.wash }
                onClicked: scene.controller.onClickChoix(index)
            }
        }
        ClaimError {}
        BusyButton {
            Layout.topMargin: Theme.small
            buttonName: "Confirm"
            text: qsTrId("RecoverItsMe")
            onClicked: scene.controller.onConfirmTrophyChoice()
        }
        Button { objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("RecoverNoneOfThese"); onClicked: scene.controller.unloadScene() }
    }
}
