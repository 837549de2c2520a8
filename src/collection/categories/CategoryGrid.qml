pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.collection
import velkcup.kit

// The tiles of a CategoryGridScreen, with what each mode lays over them.
Item {
    id: area

    required property CategoryGridScreen controller
    property string tileTag

    signal tileTapped(Item tile)

    Layout.fillWidth: true
    Layout.fillHeight: true

    TileGrid {
        id: grid
        objectName: "scrollContent"
        anchors.fill: parent
        anchors.leftMargin: Theme.medium
        anchors.rightMargin: Theme.medium

        delegate: CategoryTile {
            id: tile

            required property int index

            objectName: categoryId
            tag: area.tileTag
            onClicked: {
                area.tileTapped(tile);
                area.controller.tapTile(categoryId);
            }

            Timer { running: tile.pressed; interval: 1000; onTriggered: area.controller.holdTile(tile.categoryId) }
            Rectangle {
                objectName: "CateGrisee"
                anchors.fill: parent
                anchors.margins: Theme.tiny
                z: 2
                visible: area.controller.mode === CategoryGridScreen.Editing && !tile.custom
                radius: tile.radius
                color: Surface.ground
                opacity: 0.75
            }
            Rectangle {
                objectName: "CateClasser"
                x: Theme.small
                y: Theme.small
                z: 2
                width: 28
                height: 28
                visible: area.controller.mode === CategoryGridScreen.Ordering
                radius: 14
                color: Theme.accent

                Label { anchors.centerIn: parent; text: tile.index + 1; role: Label.Strong; color: Theme.accentInk; lines: 1 }
            }
            IconButton {
                objectName: "CroixSuppression"
                anchors.right: parent.right
                z: 2
                topInset: 7
                bottomInset: 7
                leftInset: 7
                rightInset: 7
                visible: area.controller.mode === CategoryGridScreen.Deleting
                text: qsTrId("Delete")
                glyph: "close"
                glyphSize: 18
                color: Theme.statusInk
                fill: Theme.danger
                onClicked: area.controller.ClickDelete(tile.categoryId)
            }
        }

        MouseArea { objectName: "Background"; parent: grid; anchors.fill: parent; z: -1; onClicked: area.controller.tapElsewhere() }
    }
    Spinner { objectName: "loadingCircle"; anchors.centerIn: parent }
    EmptyState {
        objectName: "NoCategoryText"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.huge
        visible: false
        glyph: "category"
        title: qsTrId("CategoryNone")
        text: qsTrId("CategoryNoneAdvice")
    }
}
