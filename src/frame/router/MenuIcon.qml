import QtQuick
import velkcup.frame

RouterIcon {
    objectName: "ImageMenu"
    glyph: "menu"
    text: qsTrId("Menu")
}
