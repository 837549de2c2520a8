pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.collection
import velkcup.kit
import velkcup.trophy

// A card laid over the viewer, whose trophy shows through it. The photo is what lies between the two bands.
Scene {
    id: scene

    required property VelkUIFacebookPublication controller

    component SponsorLogo: Tappable {
        property alias image: picture.image

        visible: false
        width: 64
        height: 64
        text: qsTrId("ShareSponsorSite")
        contentItem: Picture { id: picture }
        onClicked: scene.controller.gotoSiteSponsor()
    }
    component Brand: Column {
        Logo { anchors.horizontalCenter: parent.horizontalCenter; size: 36 }
        Label { text: "Velkcup"; role: Label.Strong; font.pixelSize: 12; lines: 1 }
    }

    Surface.dark: true

    Item {
        id: card
        objectName: "panelMilieu"
        anchors.top: header.bottom
        anchors.bottom: foot.top
        width: parent.width
    }
    TouchSurface { objectName: "ShareTouches"; anchors.fill: card }

    // The photo may be light or dark where the texts and logos are.
    Halo { source: face }
    Item {
        id: face
        anchors.fill: card
        anchors.margins: Theme.large

        SponsorLogo { objectName: "ImageLogoSponsor1" }
        SponsorLogo { objectName: "ImageLogoSponsor2"; anchors.right: parent.right }
        RowLayout {
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: Theme.medium

            Avatar { objectName: "ProfilImage" }
            ColumnLayout {
                spacing: 2

                Label { objectName: "TextUserFB"; role: Label.Heading; lines: 1 }
                Label { objectName: "TextEquipeFB"; visible: text !== ""; role: Label.Caption; color: Surface.text; lines: 1 }
                Label { objectName: "TextEventEpreuveFB"; role: Label.Caption; color: Surface.text; lines: 2 }
                Label { objectName: "TextPlaceResultatFB"; visible: text !== ""; role: Label.Strong; color: Surface.highlight; lines: 1 }
            }
            Brand { objectName: "ImageLogoVelkcup" }
            SponsorLogo { objectName: "ImageLogoSponsor3"; Layout.preferredWidth: width; Layout.preferredHeight: height }
        }
    }

    // The app's logo at the top takes the ink that stands out from the photo there, and a halo to match.
    Halo { source: topBrand; Surface.dark: topBrand.Surface.dark }
    Brand {
        id: topBrand
        objectName: "ImageLogoVelkcupHaut"
        anchors.horizontalCenter: face.horizontalCenter
        anchors.top: face.top
        visible: false
        Surface.dark: !scene.controller.lightBackground
    }

    Rectangle {
        id: foot
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.controlHeight + 2 * Theme.large
        color: Surface.ground

        MouseArea { anchors.fill: parent }
        RowLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width, Theme.readableWidth) - 2 * Theme.large
            spacing: Theme.medium

            Button { objectName: "takePhoto"; Layout.preferredWidth: 1; glyph: "photo_camera"; text: qsTrId("SharePhoto"); onClicked: scene.controller.takePhoto() }
            Button { objectName: "takeGif"; Layout.preferredWidth: 1; glyph: "videocam"; text: qsTrId("ShareVideo"); onClicked: scene.controller.takeGif() }
        }
    }

    Dimmer {
        objectName: "panelVideoLoading"
        visible: false
        color: Surface.ground

        ColumnLayout {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: header.height / 2
            width: 300
            spacing: Theme.large

            Rectangle {
                implicitWidth: 300
                implicitHeight: 400
                radius: Theme.radius
                color: Surface.card

                Spinner { anchors.centerIn: parent; visible: film.empty }
                Picture { id: film; objectName: "VideoFrame"; anchors.fill: parent; crop: true; radius: Theme.radius }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 6
                radius: 3
                color: Surface.line

                Rectangle { width: parent.width * scene.controller.progress; height: 6; radius: 3; color: Theme.accent }
            }
            Label { text: qsTrId("ShareRecording"); color: Surface.muted; centred: true }
        }
    }

    Header {
        id: header
        objectName: "panelfondgris2"
        width: parent.width
        title: qsTrId("ShareTitle")
        leading: IconButton { objectName: "quitter"; glyph: "close"; text: qsTrId("Close"); onClicked: scene.controller.quitter() }
    }

    Dimmer { objectName: "CanvasOpacite"; visible: false; onClicked: scene.controller.hideOpacite() }
    BusyPopup { objectName: "CanvasChargement"; title: qsTrId("Loading") }
    FailurePopup { objectName: "CanvasNoConnexion"; lostText: qsTrId("ShareLogoLost"); refusedText: qsTrId("ShareLogoRefused"); onClosed: scene.controller.hideNoConnexion() }
    FailurePopup { objectName: "VideoNotMade"; glyph: "videocam_off"; title: qsTrId("ShareVideoNotMade"); text: qsTrId("ShareVideoNotMadeAdvice"); onClosed: visible = false }
    FailurePopup { objectName: "ShareNotSaved"; glyph: "sd_card_alert"; title: qsTrId("ShareNotSaved"); text: qsTrId("ShareNotSavedAdvice"); onClosed: visible = false }
    SuccessPopup { objectName: "EnregistrementReussi"; title: qsTrId("ShareRecorded"); onClosed: scene.controller.hideBlocEnregistrementReussi() }
}
