pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.kit

// Pre-registered people who match what is typed.
ColumnLayout {
    id: box

    property var names: []

    signal picked(int index)

    visible: names.length > 0
    spacing: Theme.tiny

    Label { Layout.topMargin: Theme.small; role: Label.Caption; text: qsTrId("RegistrationSuggestions") }
    Repeater {
        model: 3

        NavRow {
            required property int index

            objectName: "PanelPreUser" + (index + 1)
            visible: index < box.names.length
            verticalPadding: Theme.tiny
            selected: true
            glyph: "how_to_reg"
            text: box.names[index] ?? ""
            onClicked: box.picked(index)
        }
    }
}
