import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A raised panel that holds a column.
Rectangle {
    id: card

    default property alias items: column.data
    property alias spacing: column.spacing
    property int padding: Theme.large

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding
    radius: Theme.radius
    color: Surface.card
    border.color: Surface.line
    border.width: Surface.dark ? 0 : 1

    ColumnLayout {
        id: column
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: Theme.medium
    }
}
