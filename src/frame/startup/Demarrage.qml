pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit

Page {
    id: page

    required property VelkUIDemarrage controller

    Surface.dark: true
    header.visible: false

    content: ScrollColumn {
        stretch: true
        margin: Theme.wide

        Spacer {}
        Logo {
            Layout.alignment: Qt.AlignHCenter
            size: 148

            Glow { anchors.centerIn: parent; z: -1; width: 520; height: 520 }
        }
        Label { text: "Velkcup"; role: Label.Display; font.pixelSize: 40; centred: true }
        Label { Layout.topMargin: -Theme.small; text: qsTrId("Tagline"); color: Surface.muted; centred: true }
        Spacer {}

        // The room of the buttons is kept while they are hidden, so that the logo never moves.
        Item {
            Layout.fillWidth: true
            implicitHeight: 3 * Theme.controlHeight + Theme.tapTarget + 3 * Theme.medium

            Deferred {
                objectName: "loadingCircle"
                anchors.centerIn: parent

                sourceComponent: Spinner {}
            }
            Deferred {
                objectName: "boutonsInscription"
                width: parent.width

                sourceComponent: ColumnLayout {
                    width: parent.width
                    spacing: Theme.medium

                    Button {
                        objectName: "SinscrireButton"
                        text: qsTrId("StartWithCode")
                        glyph: "dialpad"
                        onClicked: page.controller.SinscrireButton()
                    }
                    Button {
                        objectName: "Inscription1Button"
                        kind: Button.Secondary
                        text: qsTrId("StartSignUp")
                        onClicked: page.controller.Inscription1Button()
                    }
                }
            }
            Deferred {
                objectName: "boutonsConnexion"
                anchors.bottom: parent.bottom
                width: parent.width

                sourceComponent: ColumnLayout {
                    width: parent.width
                    spacing: Theme.medium

                    Button {
                        objectName: "ConnexionButton"
                        kind: Button.Secondary
                        text: qsTrId("StartSignIn")
                        onClicked: page.controller.ConnexionButton()
                    }
                    Button {
                        objectName: "DemoButton"
                        kind: Button.Quiet
                        text: qsTrId("StartDemo")
                        onClicked: page.controller.DemoButton()
                    }
                }
            }
        }
    }

    Dimmer { objectName: "CanvasOpacite"; visible: false; onClicked: page.controller.hideOpacite() }
    Deferred {
        objectName: "CanvasNoBddAccess"
        anchors.fill: parent
        z: 10

        sourceComponent: FailurePopup {
            title: qsTrId("ServiceUnavailable")
            text: qsTrId("ServiceUnavailableAdvice")
            onClosed: page.controller.hideNoBddAccess()
        }
    }
}
