import QtQuick
import velkcup.account
import velkcup.frame
import velkcup.kit

DeskPage {
    id: page

    required property VelkUIGorvaneInscription controller

    desk: controller
    title: qsTrId("DeskRegisterTitle")
    leading: MenuIcon {}
    actions: IconButton {
        objectName: "GotoCheckIn"
        glyph: "fact_check"
        text: qsTrId("DeskCheckTitle")
        onClicked: page.controller.GotoTrophyList()
    }

    content: ScrollColumn {
        DeskRaces { controller: page.controller }
        DeskBib {}
        DeskIdentity { controller: page.controller }
    }
    footer: Button { objectName: "Valider"; text: qsTrId("DeskRegister"); onClicked: page.controller.OnClickValider() }

    Popup {
        objectName: "panelRegisterOk"
        glyph: "check"
        tone: Tone.Success
        title: qsTrId("DeskRegistered")
        text: qsTrId("DeskCodeAdvice")

        Label { objectName: "CodePin"; bottomPadding: Theme.small; role: Label.Display; centred: true }
        Button { objectName: "Close"; text: qsTrId("DeskNextParticipant"); onClicked: page.controller.ClearFormulaire() }
    }
}
