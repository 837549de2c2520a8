import QtQuick
import velkcup.kit

// A row of CategoryTiles.
Tile {
    required property string categoryId
    required property string name
    required property var picture
    required property bool waiting
    required property bool custom

    text: name
    image: picture
    loading: waiting
    crop: true
    glyph: "category"
}
