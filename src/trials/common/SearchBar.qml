import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.trials

SearchField {
    required property SearchableScreen screen

    objectName: "searchZone"
    Layout.margins: Theme.large
    Layout.topMargin: Theme.medium
    Layout.bottomMargin: 0
    visible: screen.searching
    onEdited: screen.SetSearchFilter()
}
