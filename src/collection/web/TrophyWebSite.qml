import QtQuick
import velkcup.collection
import velkcup.kit
import velkcup.trophy

Scene {
    id: scene

    required property VelkUITrophyWebSite controller

    Surface.dark: true

    TrophyStage {}
    Logo {
        objectName: "DefaultTrophyImg"
        anchors.horizontalCenter: parent.horizontalCenter
        y: scene.height * 0.587 - height - Theme.huge
        size: 130
    }
    // A backdrop may be light or dark where the texts are.
    Halo { source: caption; needed: scene.controller.backdropBehind }
    Halo { source: error; needed: scene.controller.backdropBehind }
    Halo { source: info; needed: scene.controller.backdropBehind }
    LoadingError { id: error; y: scene.height * 0.587 }
    ResultCaption { id: caption; y: Math.max(Theme.wide, (scene.height * 0.37 - height) / 2) }
    Tappable {
        id: info
        objectName: "showInfo"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.large
        horizontalPadding: Theme.large
        text: "Velkcup"
        contentItem: Label { text: "Velkcup"; role: Label.Overline; verticalAlignment: Text.AlignVCenter; lines: 1 }
        onClicked: scene.controller.showInfo()
    }
}
