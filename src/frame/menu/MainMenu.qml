pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit

Scene {
    id: menu

    required property VelkUIMenu controller
    property real opened

    component Entry: MenuItem { selected: menu.controller.selectedItem === tag }

    NumberAnimation on opened { to: 1; duration: 400; easing.type: Easing.OutExpo }

    Dimmer {
        objectName: "PanelGlobalMenu"
        opacity: menu.opened
        onClicked: VelkClickIcone.OnPointerClick(objectName)
    }

    Rectangle {
        objectName: "PanelMenu"
        x: (menu.opened - 1) * width
        // A strip of the screen beside it stays in sight, to be tapped to close it.
        width: Math.min(312, parent.width - Theme.huge - Theme.large)
        height: parent.height
        color: Surface.card
        Surface.dark: true

        ScrollColumn {
            anchors.fill: parent
            // Tight enough that the signature stays in sight on a 736-point screen.
            margin: Theme.small
            spacing: 0
            stretch: true

            RowLayout {
                Layout.margins: Theme.tiny
                Layout.bottomMargin: Theme.small
                spacing: Theme.medium

                Avatar { objectName: "ProfilImage"; size: 48 }
                Label { objectName: "PrenomNom"; role: Label.Heading; lines: 2 }
            }
            Entry {
                objectName: "MenuTrophies"
                glyph: "emoji_events"
                text: qsTrId("ListTitle")
                onClicked: menu.controller.GotoCollectionScene()
            }
            Entry {
                objectName: "MenuCategories"
                glyph: "category"
                text: qsTrId("MenuCategories")
                onClicked: menu.controller.GotoCategoriesScene()
            }
            Entry {
                objectName: "MenuTrials"
                glyph: "directions_run"
                text: qsTrId("MenuTrials")
                onClicked: menu.controller.GotoTrialsScene()
            }
            Entry {
                objectName: "MenuCode"
                glyph: "confirmation_number"
                text: qsTrId("MenuCode")
                onClicked: menu.controller.OnClickCode()
            }
            Entry {
                objectName: "MenuRecover"
                glyph: "manage_search"
                text: qsTrId("MenuRecover")
                onClicked: menu.controller.GoToTrophyRecoverScene()
            }
            Divider { Layout.leftMargin: Theme.tiny; Layout.rightMargin: Theme.tiny }
            Entry {
                objectName: "MenuCreate"
                glyph: "add_circle"
                text: qsTrId("MenuCreate")
                onClicked: menu.controller.GotoTrialCreateAccueilScene()
            }
            Entry {
                objectName: "MenuCatalogue"
                glyph: "military_tech"
                text: qsTrId("MenuCatalogue")
                onClicked: menu.controller.GotoCatalogueScene()
            }
            Entry {
                objectName: "MenuOffer"
                glyph: "card_giftcard"
                text: qsTrId("MenuOffer")
                onClicked: menu.controller.GoToOfferTrophyScene()
            }
            Entry {
                objectName: "PanelMenuInscription"
                glyph: "how_to_reg"
                text: qsTrId("MenuDeskRegister")
                onClicked: menu.controller.GotoInscriptionScene()
            }
            Entry {
                objectName: "PanelMenuCheckInscription"
                glyph: "fact_check"
                text: qsTrId("MenuDeskCheck")
                onClicked: menu.controller.GotoCheckInscriptionScene()
            }
            Divider { Layout.leftMargin: Theme.tiny; Layout.rightMargin: Theme.tiny }
            Entry {
                objectName: "MenuProfile"
                glyph: "person"
                text: qsTrId("MenuProfile")
                onClicked: menu.controller.GotoProfilScene()
            }
            Entry {
                objectName: "MenuSettings"
                glyph: "translate"
                text: qsTrId("MenuLanguage")
                onClicked: menu.controller.GotoSettingsScene()
            }
            Entry {
                objectName: "MenuAbout"
                glyph: "info"
                text: qsTrId("MenuAbout")
                onClicked: menu.controller.GotoAproposScene()
            }
            Entry {
                objectName: "MenuSignOut"
                glyph: "logout"
                text: qsTrId("MenuSignOut")
                onClicked: menu.controller.GotoIdentificationScene()
            }
            Spacer {}
            Tappable {
                id: about
                objectName: "AproposTxt"
                Layout.fillWidth: true
                horizontalPadding: Theme.medium
                text: qsTrId("MenuSignature")
                contentItem: Label { text: about.text; role: Label.Caption; verticalAlignment: Text.AlignVCenter }
                onClicked: menu.controller.clickAPropos()
            }
        }
    }

    EventCodePopup {
        text: qsTrId("MenuCodeAdvice")
        onConfirmed: menu.controller.RegisterWithCode()
        onCancelled: menu.controller.HideBlocCodeEvent()
    }
    RegistrationDonePopup { onClosed: menu.controller.HideSuccessfulRegistrationPopup() }
}
