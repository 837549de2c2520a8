import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A recycling list: keep no state in a delegate, and give it `width: list.rowWidth`.
ListView {
    id: list

    property int sideMargin: Theme.large
    readonly property real rowWidth: Math.min(width, Theme.readableWidth) - 2 * sideMargin

    function scrollToTop() {
        positionViewAtBeginning();
        contentY = originY - topMargin;
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    leftMargin: (width - rowWidth) / 2
    rightMargin: leftMargin
    topMargin: Theme.medium
    bottomMargin: Theme.large
    contentWidth: rowWidth
    spacing: Theme.small
    clip: true
    reuseItems: true
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    onLeftMarginChanged: contentX = -leftMargin
    Accessible.role: Accessible.List

    ScrollHint { view: list }
}
