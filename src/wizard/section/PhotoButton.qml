import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A picture that is tapped to frame another.
ColumnLayout {
    id: photo

    property alias text: button.text
    property alias glyph: picture.glyph

    signal clicked

    spacing: Theme.small

    Tappable {
        id: button
        objectName: "Photo"
        Layout.alignment: Qt.AlignHCenter
        radius: Theme.largeRadius
        contentItem: Avatar { id: picture; objectName: "eventPhoto"; size: 128; radius: button.radius; glyph: "add_a_photo" }
        onClicked: photo.clicked()
    }
    Label { text: button.text; role: Label.Caption; centred: true }
}
