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
                source: Qt.resolvedUrl("SignUpButtons.qml")
                properties: ({ controller: page.controller })
            }
            Deferred {
                objectName: "boutonsConnexion"
                anchors.bottom: parent.bottom
                width: parent.width
                source: Qt.resolvedUrl("SignInButtons.qml")
                properties: ({ controller: page.controller })
            }
        }
    }

    Dimmer { objectName: "CanvasOpacite"; visible: false; onClicked: page.controller.hideOpacite() }
    Deferred {
        objectName: "CanvasNoBddAccess"
        anchors.fill: parent
        z: 10
        source: Qt.resolvedUrl("NoServicePopup.qml")
        properties: ({ controller: page.controller })
    }
}
