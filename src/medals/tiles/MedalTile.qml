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

    Badge { objectName: "Prix"; x: Theme.medium; y: Theme.medium; visible: text !== ""; text: tile.price; tone: Tone.Success }
}
