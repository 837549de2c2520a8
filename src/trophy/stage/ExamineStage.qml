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
    // The ResultCaption among the controls.
    property Item caption

    Surface.dark: !light

    TrophyStage { id: stage }
    TouchSurface { objectName: "Touches"; anchors.fill: parent }
    // A backdrop may be light or dark where the texts and icons are, whatever their ink. Each control has a
    // halo of its own, so that none is blended over the trophy between them.
    Item {
        anchors.fill: parent
        visible: scene.screen.backdropBehind
        opacity: canvas.opacity

        Repeater {
            model: canvas.children

            Halo { required property Item modelData; source: modelData }
        }
    }

    Item {
        id: canvas
        objectName: "canvasTrophy"
        anchors.fill: parent
        // Fading away, it still takes taps until it has all but gone.
        enabled: !scene.screen.hideCanvas || opacity > 0

        Fade { id: fade; target: canvas; fallPerFrame: 0.04; cutOff: 0.1 }
        Connections {
            target: scene.screen
            function onHideCanvasChanged() { fade.run(!scene.screen.hideCanvas); }
        }

        LoadingError { id: error; y: stage.focusY - height / 2 }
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
