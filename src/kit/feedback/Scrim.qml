import QtQuick
import velkcup.kit

// Shades a picture towards one edge, so that the texts laid there over it stay readable.
Rectangle {
    id: scrim

    // Whether it is darkest at its top edge rather than its bottom one.
    property bool fromTop: false
    property color shade: Surface.ground

    gradient: Gradient {
        GradientStop { position: 0; color: Qt.alpha(scrim.shade, scrim.fromTop ? 0.8 : 0) }
        GradientStop { position: scrim.fromTop ? 0.55 : 0.45; color: Qt.alpha(scrim.shade, 0.6) }
        GradientStop { position: 1; color: Qt.alpha(scrim.shade, scrim.fromTop ? 0 : 0.8) }
    }
}
