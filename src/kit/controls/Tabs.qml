import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A row of Tab items of equal width, whatever their labels, so that none moves when another is chosen.
Rectangle {
    default property alias tabs: row.data

    Layout.fillWidth: true
    implicitHeight: Theme.tapTarget
    radius: Theme.radius
    color: Surface.wash

    RowLayout { id: row; anchors.fill: parent; spacing: 0 }
}
