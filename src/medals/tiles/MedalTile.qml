import QtQuick
import velkcup.kit

// The delegate of a TilePage.
Tile {
    id: tile

    required property string recordId
    required property string caption
    required property var picture
    required property string price

    objectName: recordId
    tag: "CatalogTrophy"
    text: caption
    image: picture

    Label {
        objectName: "Prix"
        y: tile.height - tile.bottomPadding + 2
        width: tile.width
        visible: text !== ""
        text: tile.price
        role: Label.Overline
        color: Surface.highlight
        centred: true
    }
}
