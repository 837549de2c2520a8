import QtQuick
import velkcup.kit

// The header's dustbin, and the cross that takes its place while a list is in delete mode.
Row {
    id: buttons

    property bool deleting
    property bool available: true

    signal entered
    signal cancelled

    IconButton { objectName: "PanelDustBin"; visible: !buttons.deleting; available: buttons.available; glyph: "delete_outline"; text: qsTrId("Delete"); onClicked: buttons.entered() }
    IconButton { objectName: "PanelCross"; visible: buttons.deleting; glyph: "close"; text: qsTrId("Cancel"); onClicked: buttons.cancelled() }
}
