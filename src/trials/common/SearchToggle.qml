import QtQuick
import velkcup.kit
import velkcup.trials

IconButton {
    required property SearchableScreen screen

    objectName: "PanelLoupeRecherche"
    glyph: screen.searching ? "search_off" : "search"
    text: qsTrId("Search")
    onClicked: screen.OnClickRecherche()
}
