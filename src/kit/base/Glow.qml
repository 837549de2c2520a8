import QtQuick

// A pool of warm light, to put behind what stands on the stage.
Image {
    source: Qt.resolvedUrl("glow.svg")
    sourceSize.width: 256
    sourceSize.height: 256
}
