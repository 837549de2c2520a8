pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.collection
import velkcup.frame
import velkcup.kit

Scene {
    id: scene

    required property VelkUICategoriesFiltre controller
    property CategoryTile tapped

    Surface.dark: true

    Dimmer { onClicked: if (!scene.controller.tapElsewhere()) VelkClickImageCategorie.togglePanel() }
    Tappable {
        id: label
        objectName: "PanelFiltreCategories"
        text: qsTrId("Close")
        onClicked: VelkClickImageCategorie.togglePanel()
    }

    Rectangle {
        id: panel

        property real hiddenPart

        objectName: "PanelCategories"
        anchors.horizontalCenter: parent.horizontalCenter
        y: scene.height - (height - radius) * (1 - hiddenPart)
        width: Math.min(scene.width, Theme.readableWidth)
        height: scene.height * 0.68 + radius
        radius: Theme.largeRadius
        color: Surface.ground
        border.color: Surface.line

        NumberAnimation on hiddenPart { from: 1; to: 0; duration: 260; easing.type: Easing.OutCubic }
        MouseArea { anchors.fill: parent; onClicked: scene.controller.tapElsewhere() }

        ColumnLayout {
            anchors.fill: parent
            anchors.bottomMargin: panel.radius
            spacing: 0

            RowLayout {
                Layout.margins: Theme.large
                Layout.leftMargin: Theme.margin
                Layout.bottomMargin: Theme.tiny

                Label { text: qsTrId("CategoryFilterTitle"); role: Label.Heading; lines: 1 }
                TappableCard {
                    id: clear
                    objectName: "PanelImagesCroix"
                    Layout.fillWidth: false
                    text: qsTrId("CategoryShowAll")
                    onClicked: VelkClickImageCategorie.supprimerFiltre()

                    contentItem: RowLayout {
                        spacing: Theme.tiny

                        Icon { objectName: "CroixOrange"; glyph: "close"; size: 18; color: Theme.accent }
                        Icon { objectName: "CroixBlanche"; glyph: "close"; size: 18 }
                        Label { text: clear.text; role: Label.Strong; font.pixelSize: 14; lines: 1 }
                    }
                }
            }
            CategoryGrid { controller: scene.controller; tileTag: "FilterCat"; onTileTapped: tile => scene.tapped = tile }
            Button {
                objectName: "CreateCategory"
                Layout.margins: Theme.large
                Layout.topMargin: Theme.small
                kind: Button.Secondary
                glyph: "add"
                text: qsTrId("CategoryNew")
                onClicked: scene.controller.GotoCreateCategorieScene()
            }
        }
    }

    Label {
        objectName: "SecretScore"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: panel.top
        visible: false
        bottomPadding: Theme.small
        role: Label.Display
        color: Theme.accent
    }

    Item { id: flights; objectName: "PanelMoveCategories"; anchors.fill: parent }
    Component {
        id: flyingCopy

        Avatar {
            id: copy

            required property point from
            property real progress

            x: from.x + (label.x + label.width / 2 - from.x) * progress - width / 2
            y: from.y + (label.y + label.height / 2 - from.y) * progress - height / 2
            scale: 1 - progress
            size: 100
            radius: Theme.radius
            glyph: "category"

            NumberAnimation on progress { to: 1; duration: scene.controller.flightMilliseconds; easing.type: Easing.OutQuad }
        }
    }
    Connections {
        target: scene.controller

        function onTileTookOff() {
            const tile = scene.tapped;
            if (tile)
                flyingCopy.createObject(flights, {from: tile.mapToItem(flights, tile.width / 2, tile.height / 2), image: tile.image});
        }
    }

    CategoryDeletePopup { controller: scene.controller }
    CategoryFailurePopup {}
}
