import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A card that is tapped as a whole; give it a `contentItem`.
Tappable {
    id: card

    property bool selected: false

    Layout.fillWidth: true
    padding: Theme.medium
    // A recycling view only culls the cards it puts aside, which leaves their spinners turning and the window
    // drawing frames: aside, a card is hidden.
    ListView.onPooled: visible = false
    ListView.onReused: visible = true
    GridView.onPooled: visible = false
    GridView.onReused: visible = true

    background: Rectangle {
        radius: card.radius
        color: Surface.card
        border.color: card.selected ? Theme.accent : Surface.line
        border.width: card.selected ? 2 : Surface.dark ? 0 : 1
    }
}
