import QtQuick
import velkcup.kit

IconButton {
    objectName: "Back"
    glyph: "arrow_back"
    text: qsTrId("Back")
}
