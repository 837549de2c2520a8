import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit

Scene {
    id: scene

    required property VelkUILanguageSelect controller

    Popup {
        visible: true
        glyph: "translate"
        title: qsTrId("MenuLanguage")

        Choice {
            objectName: "DropDownLanguageSelect"
            Layout.bottomMargin: Theme.small
            onChosen: scene.controller.OnChangeSelection()

            ErrorText { objectName: "LanguageSelectError"; text: qsTrId("MenuLanguageError") }
        }
        Button { objectName: "Confirm"; text: qsTrId("Confirm"); onClicked: scene.controller.OnClickConfirm() }
        Button { objectName: "Cancel"; kind: Button.Secondary; text: qsTrId("Cancel"); onClicked: scene.controller.OnClickCancel() }
    }
}
