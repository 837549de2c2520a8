import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.kit

Page {
    id: page

    required property WelcomeScreen controller
    // What follows the greeting.
    property alias lines: lines.data

    Surface.dark: true
    header.visible: false

    content: ScrollColumn {
        stretch: true
        margin: Theme.wide

        Spacer {}
        Logo {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.large
            size: 128

            Glow { anchors.centerIn: parent; z: -1; width: 480; height: 480 }
        }
        Label { objectName: "txtBonjour"; role: Label.Display; centred: true }
        ColumnLayout { id: lines; spacing: Theme.small }
        Spacer {}
        Button { objectName: "entrezButton"; text: qsTrId("WelcomeEnter"); onClicked: page.controller.entrezButton() }
    }
}
