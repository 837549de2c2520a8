import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A cell of a TileGrid: a picture (or `glyph`, or a spinner while `loading`) over a caption.
// Children, such as badges, lie over it.
TappableCard {
    id: tile

    property alias image: picture.image
    property alias crop: picture.crop
    property string glyph: "image"
    property bool loading: false

    width: GridView.view ? GridView.view.cellWidth : implicitWidth
    height: GridView.view ? GridView.view.cellHeight : implicitHeight
    topInset: Theme.tiny
    bottomInset: Theme.tiny
    leftInset: Theme.tiny
    rightInset: Theme.tiny
    horizontalPadding: Theme.small

    contentItem: ColumnLayout {
        spacing: Theme.tiny

        Picture {
            id: picture
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: crop ? Theme.small : 0

            Spinner { anchors.centerIn: parent; visible: tile.loading; size: 28 }
            Icon { anchors.centerIn: parent; visible: picture.empty && !tile.loading; glyph: tile.glyph; size: 36; color: Surface.muted }
        }
        Label { visible: text !== ""; text: tile.text; role: Label.Caption; color: Surface.text; centred: true; lines: 2 }
    }
}
