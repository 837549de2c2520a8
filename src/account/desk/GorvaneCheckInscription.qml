import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.kit

DeskPage {
    id: page

    required property VelkUIGorvaneCheckInscription controller

    desk: controller
    title: qsTrId("DeskCheckTitle")
    leading: BackButton { onClicked: page.controller.GotoTrophyList() }
    actions: IconButton {
        objectName: "GotoInscription"
        glyph: "person_add"
        text: qsTrId("DeskRegisterTitle")
        onClicked: page.controller.GotoInscription()
    }

    content: ScrollColumn {
        DeskRaces { controller: page.controller }
        DeskBib {
            onAccepted: page.controller.ButtonVoir()
            trailing: Button { objectName: "ButtonVoir"; compact: true; text: qsTrId("Search"); onClicked: page.controller.ButtonVoir() }
        }
        Card {
            objectName: "Participant"
            visible: false
            Surface.dark: true

            RowLayout {
                ColumnLayout {
                    spacing: Theme.tiny

                    Label {
                        property bool installed

                        objectName: "AppInstallee"
                        role: Label.Overline
                        color: installed ? Surface.text : Surface.alert
                    }
                    Label { objectName: "CodePin"; role: Label.Title }
                }
                Button {
                    objectName: "GotoUserAccount"
                    kind: Button.Secondary
                    compact: true
                    text: qsTrId("DeskHandOver")
                    onClicked: page.controller.GotoUserAccount()
                }
            }
        }
        Card {
            objectName: "AutreCompteTitre"
            visible: false
            spacing: Theme.tiny

            Label { text: qsTrId("DeskOtherAccount"); role: Label.Overline }
            Label { objectName: "AutreCompteContenu" }
        }
        NavRow {
            objectName: "ButtonCommande"
            glyph: "military_tech"
            text: qsTrId("DeskOrder")
            trailing: Label { objectName: "SyntheseCommande"; role: Label.Caption }
            onClicked: page.controller.ButtonCommande()
        }
        DeskIdentity { controller: page.controller }
    }
    footer: Button { objectName: "Enregistrer"; text: qsTrId("Save"); onClicked: page.controller.OnClickEnregistrer() }

    DeskOrderForm { objectName: "panelCommande"; visible: false; controller: page.controller }
    ConfirmPopup {
        objectName: "panelConfirmCommand"
        glyph: "military_tech"
        title: qsTrId("DeskConfirmOrder")
        text: qsTrId("DeskConfirmOrderAdvice")
        onConfirmed: page.controller.ButtonConfirmCommande()
        onCancelled: page.controller.hideBlocs()
    }
    ConfirmPopup {
        objectName: "panelEnregistrer"
        glyph: "save"
        title: qsTrId("DeskUnsaved")
        confirmText: qsTrId("Save")
        cancelText: qsTrId("DeskDiscard")
        onConfirmed: page.controller.OnClickEnregistrerModif()
        onCancelled: page.controller.OnClickNePasEnregistrerModif()
    }
    SuccessPopup { objectName: "panelRegisterOk"; title: qsTrId("DeskSaved"); onClosed: page.controller.ButtonEnregistrementReussi() }
    MessagePopup {
        objectName: "BlocEchecRecherche"
        glyph: "search_off"
        tone: Tone.Neutral
        title: qsTrId("DeskNobody")
        text: qsTrId("DeskNobodyAdvice")
        onClosed: page.controller.hideBlocs()
    }
}
