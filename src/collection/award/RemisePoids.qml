import QtQuick
import QtQuick.Layouts
import velkcup.collection
import velkcup.kit

Page {
    id: page

    required property VelkUIRemisePoids controller

    Surface.dark: true
    header.visible: false

    content: [
        Spacer {},
        EmptyState {
            Layout.margins: Theme.huge
            glyph: "cloud_download"
            tone: Tone.Accent
            title: qsTrId("AwardWon")
            text: qsTrId("AwardDownloadQuestion")

            Label { objectName: "WeightText"; role: Label.Strong; centred: true }
        },
        Spacer {}
    ]
    footer: [
        Button { objectName: "Download"; text: qsTrId("AwardDownload"); onClicked: page.controller.Download() },
        Button { objectName: "Return"; kind: Button.Secondary; text: qsTrId("Back"); onClicked: page.controller.Return() }
    ]
}
