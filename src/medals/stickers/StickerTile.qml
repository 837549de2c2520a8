import QtQuick
import velkcup.kit
import velkcup.medals

MedalTile {
    id: tile

    property alias deletable: cross.visible

    signal deleteClicked

    objectName: "PA," + recordId

    IconButton {
        id: cross
        objectName: "CroixSuppression"
        anchors.right: parent.right
        glyph: "close"
        glyphSize: 18
        color: Theme.statusInk
        fill: Theme.danger
        topInset: Theme.small
        bottomInset: Theme.small
        leftInset: Theme.small
        rightInset: Theme.small
        text: qsTrId("Delete")
        onClicked: tile.deleteClicked()
    }
}
