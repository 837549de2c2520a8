import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.kit

Scene {
    id: scene

    required property VelkUIUserTrophyRecover controller

    Popup {
        visible: true
        glyph: "military_tech"
        title: qsTrId("RecoverPromptTitle")

        Label { objectName: "eventName"; role: Label.Strong; color: Surface.highlight; centred: true }
        Label { objectName: "renseignez"; color: Surface.muted; centred: true }
        ColumnLayout {
            objectName: "panelTrial"

            Choice { objectName: "trialfield"; firstIsPrompt: true; onChosen: index => scene.controller.onTrialChange(index) }
        }
        ColumnLayout {
            objectName: "panelTeam"

            Choice { objectName: "teamField"; firstIsPrompt: true }
        }
        ColumnLayout {
            objectName: "panelBib"

            Field { objectName: "bibField"; onAccepted: scene.controller.OnConfirmButton() }
        }
        CheckBox {
            objectName: "stopDemand"
            text: qsTrId("RecoverStopAsking")
            checkable: false
            onClicked: scene.controller.onClickToggle()
        }
        Button { objectName: "Confirm"; text: qsTrId("Confirm"); onClicked: scene.controller.OnConfirmButton() }
        Button { objectName: "Close"; kind: Button.Secondary; text: qsTrId("RecoverLater"); onClicked: scene.controller.unloadScene() }
    }
    FailurePopup { objectName: "NotSent"; text: qsTrId("RecoverNotSent"); onClosed: visible = false }
}
