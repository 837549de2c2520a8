import QtQuick
import velkcup.collection
import velkcup.frame
import velkcup.kit

Page {
    required property TrophyGridScreen controller
    property alias columns: grid.columns

    Surface.dark: true
    title: qsTrId("ListTitle")
    leading: MenuIcon {}

    content: TileGrid {
        id: grid
        objectName: "scrollContent"
        columns: 3

        delegate: Tile {
            id: tile

            required property string name
            required property string caption
            required property string price
            required property var picture
            required property bool waiting

            objectName: name
            text: caption
            image: picture
            loading: waiting
            glyph: name === "Add Trophy" ? "add" : "emoji_events"
            onClicked: VelkClickImageTrophy.OnPointerClick(name)

            Badge { objectName: "TextPrice"; x: Theme.medium; y: Theme.medium; visible: text !== ""; text: tile.price }
        }
    }
}
