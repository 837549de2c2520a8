import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A recycling grid; its delegates are Tile items, or anything `cellWidth` by `cellHeight`.
GridView {
    id: grid

    // Three or more, but two where three would leave a caption's word too little room.
    property int columns: Math.max(Math.min(3, Math.floor(width / 110)), Math.floor(width / 150), 1)
    // Height over width of a cell.
    property real cellRatio: 1.25

    function scrollToTop() {
        positionViewAtBeginning();
        contentY = originY - topMargin;
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.leftMargin: Theme.medium
    Layout.rightMargin: Theme.medium
    topMargin: Theme.small
    bottomMargin: Theme.medium
    // Until it is laid out, cells of a pixel would have it make a delegate for each row of its cache.
    cellWidth: width > 0 ? Math.max(1, Math.floor(width / columns)) : 150
    cellHeight: Math.max(1, Math.round(cellWidth * cellRatio))
    clip: true
    reuseItems: true
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List

    ScrollHint { view: grid }
}
