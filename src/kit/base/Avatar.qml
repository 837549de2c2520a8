import QtQuick
import velkcup.kit

// A cropped picture that shows an icon until it has one. Round unless given another radius.
Rectangle {
    id: avatar

    property alias image: picture.image
    property alias glyph: icon.glyph
    readonly property alias empty: picture.empty
    property int size: 56

    implicitWidth: size
    implicitHeight: size
    radius: height / 2
    color: Surface.wash

    Icon {
        id: icon
        anchors.centerIn: parent
        visible: picture.empty
        glyph: "person"
        size: Math.min(56, avatar.height * 0.55)
        color: Surface.muted
    }
    Picture { id: picture; anchors.fill: parent; crop: true; radius: avatar.radius }
}
