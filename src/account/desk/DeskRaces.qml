pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.kit

// The five races of the desk.
ColumnLayout {
    id: races

    required property DeskScreen controller

    spacing: Theme.small

    Label { text: qsTrId("DeskRace"); role: Label.Caption; font.weight: Font.Medium }
    Flow {
        Layout.fillWidth: true
        spacing: Theme.small

        Repeater {
            model: [["Vintage", "Vintage"], ["Rovanel", "Rovanel"], ["Espoir", "Espoirs"], ["Junior", "Juniors"],
                    ["SablorePdC", "Sablore Motos"]]

            Button {
                required property var modelData

                objectName: modelData[0]
                text: modelData[1]
                compact: true
                kind: races.controller.category === objectName ? Button.Primary : Button.Secondary
                onClicked: races.controller.OnClickCategory(objectName)
            }
        }
    }
}
