import QtQuick
import velkcup.kit
import velkcup.view3d

// The 3-D view of a StageScreen, with what it shows while the trophy is on its way or has failed to come.
Rectangle {
    id: stage

    // The trophy stands at this height.
    readonly property real focusY: height * 0.587

    anchors.fill: parent
    // Nothing is drawn that the backdrop covers.
    color: view.covered ? Theme.clear : Surface.ground

    Glow { anchors.horizontalCenter: parent.horizontalCenter; y: stage.focusY - height / 2; width: 560; height: 560; opacity: 0.6; visible: !view.covered }
    // Laid on the window pixel for pixel, where the nearest sample gives the same picture for less.
    WorldView { id: view; objectName: "cam"; anchors.fill: parent; smooth: false }
    Spinner {
        objectName: "loadingCircle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: stage.focusY - height / 2
        visible: false
        size: 44
    }
}
