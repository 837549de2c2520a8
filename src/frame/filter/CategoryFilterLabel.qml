import QtQuick
import QtQuick.Layouts
import velkcup.frame
import velkcup.kit

// Names the category in force, and opens the filter panel. The scene's controller is a CategoryFilterHost.
TappableCard {
    id: card

    // The catalogue keeps a filter of its own.
    property bool catalogue: false

    objectName: "PanelFiltreCategories"
    Layout.fillWidth: false
    Layout.maximumWidth: 160
    text: label.text
    onClicked: VelkClickImageCategorie.togglePanel()

    contentItem: Label {
        id: label
        objectName: "TextFiltreCategories"
        text: VelkClickImageCategorie.labelText(card.catalogue)
        role: Label.Strong
        font.pixelSize: 14
        lines: 1
        elide: Text.ElideMiddle
        verticalAlignment: Text.AlignVCenter
    }
}
