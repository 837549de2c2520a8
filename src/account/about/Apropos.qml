import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.kit

Page {
    id: page

    required property VelkUIAPropos controller

    Surface.dark: true
    title: qsTrId("MenuAbout")
    leading: IconButton { objectName: "ImageMenu"; glyph: "menu"; text: qsTrId("Menu"); onClicked: page.controller.ClickMenu() }

    content: ScrollColumn {
        spacing: Theme.small

        Logo {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.wide
            size: 112

            Glow { anchors.centerIn: parent; z: -1; width: 300; height: 300 }
        }
        Label { text: "Velkcup"; role: Label.Display; centred: true }
        Label { Layout.bottomMargin: Theme.wide; text: qsTrId("AboutPitch"); color: Surface.muted; centred: true }
        NavRow { objectName: "Site"; glyph: "public"; text: qsTrId("AboutSite"); onClicked: page.controller.gotoVelkcupSite() }
        NavRow { objectName: "Terms"; glyph: "description"; text: qsTrId("AboutTerms"); onClicked: page.controller.gotoVelkcupTerms() }
        NavRow { objectName: "Privacy"; glyph: "privacy_tip"; text: qsTrId("AboutPrivacy"); onClicked: page.controller.gotoRGPD() }
        NavRow { objectName: "OrganizerSpace"; glyph: "flag"; text: qsTrId("AboutOrganiser"); onClicked: page.controller.gotoOrganizerSpace() }
    }
}
