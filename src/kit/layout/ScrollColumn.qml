import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A column that closes up when children hide, and scrolls when they do not fit.
Flickable {
    id: view

    default property alias items: column.data
    property alias spacing: column.spacing
    property int margin: Theme.margin
    // Stretches a short column to the full height, for children with Layout.fillHeight.
    property bool stretch: false
    readonly property Item focused: Window.activeFocusItem

    function scrollToTop() {
        contentY = 0;
    }

    function reveal(item) {
        let ancestor = item;
        while (ancestor && ancestor !== column)
            ancestor = ancestor.parent;
        if (!ancestor)
            return;
        const top = item.mapToItem(contentItem, 0, 0).y;
        if (top + item.height > contentY + height)
            contentY = Math.min(top + item.height + margin, contentHeight) - height;
        else if (top < contentY)
            contentY = Math.max(0, top - Theme.huge);
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: column.implicitHeight + 2 * margin
    contentHeight: column.height + 2 * margin
    clip: contentHeight > height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    onFocusedChanged: reveal(focused)

    data: ScrollHint { view: view }

    ColumnLayout {
        id: column
        x: (view.width - width) / 2
        y: view.margin
        width: Math.min(view.width, Theme.readableWidth) - 2 * view.margin
        height: view.stretch ? Math.max(implicitHeight, view.height - 2 * view.margin) : implicitHeight
        spacing: Theme.large
    }
}
