import QtQuick
import velkcup.kit

// Bubbles that explain the ways of looking at a trophy, hidden until a controller shows one.
Column {
    anchors.centerIn: parent
    spacing: Theme.large

    Hint { objectName: "CanvasExaminer"; visible: false; text: qsTrId("ViewerAboutExamine") }
    Hint { objectName: "CanvasHolo"; visible: false; text: qsTrId("HologramHowTo") }
    Hint { objectName: "CanvasRA"; visible: false; text: qsTrId("ViewerAboutAugmented") }
    IconDisc { objectName: "CanvasRARond"; visible: false; glyph: "view_in_ar" }
}
