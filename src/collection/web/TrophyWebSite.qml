import QtQuick
import velkcup.collection
import velkcup.kit
import velkcup.trophy

Scene {
    id: scene

    required property VelkUITrophyWebSite controller

    // A backdrop may be light or dark where the texts are.
    component StageHalo: Halo { needed: scene.controller.backdropBehind }

    Surface.dark: true

    TrophyStage {}
    Logo {
        objectName: "DefaultTrophyImg"
        anchors.horizontalCenter: parent.horizontalCenter
        y: scene.height * 0.587 - height - Theme.huge
        size: 130
    }
    StageHalo { source: caption }
    StageHalo { source: error }
    StageHalo { source: info }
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
