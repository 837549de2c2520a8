import QtQuick

// A pool of warm light, to put behind what stands on the stage.
Image {
    source: Qt.resolvedUrl("glow.svg")
    sourceSize: Qt.size(256, 256)
}
