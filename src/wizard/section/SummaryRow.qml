import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A row that leads to a section and shows, in the label named `valueName`, what the section holds.
NavRow {
    property alias valueName: value.objectName

    verticalPadding: Theme.small
    trailing: Label { id: value; Layout.maximumWidth: 150; role: Label.Caption; lines: 1 }
}
