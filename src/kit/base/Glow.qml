import QtQuick
import velkcup.kit

// A pool of warm light, to put behind what stands on the stage.
Graphic {
    source: Qt.resolvedUrl("glow.svg")
    sourceSize: Qt.size(256, 256)
}
