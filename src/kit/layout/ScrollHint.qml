import QtQuick
import velkcup.kit

// Shows where a view stands in its content while it moves.
Rectangle {
    required property Flickable view

    parent: view
    x: view.width - width - 3
    y: view.visibleArea.yPosition * (view.height - height) / Math.max(0.001, 1 - view.visibleArea.heightRatio)
    width: 3
    height: Math.max(Theme.huge, view.visibleArea.heightRatio * view.height)
    radius: 1.5
    color: Surface.muted
    visible: view.moving && view.contentHeight > view.height
}
