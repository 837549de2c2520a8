import QtQuick
import velkcup.frame
import velkcup.kit

// A header icon whose object name tells the router what to do.
IconButton {
    onClicked: VelkClickIcone.OnPointerClick(objectName)
}
