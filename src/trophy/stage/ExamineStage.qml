import QtQuick
import velkcup.kit
import velkcup.trophy

// The scene of an ExamineScreen. What is in `controls` fades away while the trophy is examined.
Scene {
    id: scene

    property ExamineScreen screen
    property alias controls: canvas.data
    // Whether the background is a light one.
    property bool light: false

    Surface.dark: !light

    TrophyStage { id: stage }
    TouchSurface { objectName: "Touches"; anchors.fill: parent }

    Item {
        id: canvas
        objectName: "canvasTrophy"
        anchors.fill: parent
        enabled: !scene.screen.hideCanvas
        opacity: scene.screen.hideCanvas ? 0 : 1

        Behavior on opacity { NumberAnimation { duration: scene.screen.hideCanvas ? 380 : 830 } }

        LoadingError { y: stage.focusY - height / 2 }
    }
    IconButton {
        objectName: "canvasRetourExaminer"
        x: Theme.small
        y: Theme.small
        visible: false
        glyph: "close_fullscreen"
        glyphSize: 20
        fill: Surface.wash
        text: qsTrId("Back")
        onClicked: scene.screen.exitModeExaminer()
    }
}
