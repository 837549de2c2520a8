pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.collection
import velkcup.kit

Page {
    id: page

    required property VelkUICategoriesPerso controller

    title: controller.editing ? qsTrId("CategoryEdit") : qsTrId("CategoryCustom")
    leading: BackButton { onClicked: page.controller.ClickReturn() }

    content: ScrollColumn {
        Field {
            objectName: "Name"
            label: qsTrId("CategoryName")
            placeholder: qsTrId("CategoryNameHint")

            ErrorText { objectName: "PanelIncorrectName" }
        }
        SectionTitle { text: qsTrId("CategoryColour") }
        Grid {
            id: colours

            // As large as three fit across.
            readonly property int cell: Math.min(90, Math.floor((parent.width - 2 * spacing) / columns))

            Layout.alignment: Qt.AlignHCenter
            columns: 3
            spacing: Theme.large

            Repeater {
                // The codes that the back end stores, which also name the built-in tiles.
                model: ["Rouge", "Orange", "Beige", "Violet", "Vert", "Bleu", "Noir", "Kaki", "Gris"]

                Tappable {
                    id: circle

                    required property string modelData

                    objectName: modelData
                    text: qsTrId("CategoryColour" + modelData)
                    padding: 7
                    radius: height / 2
                    checked: page.controller.color === modelData
                    Accessible.role: Accessible.RadioButton
                    Accessible.checked: checked
                    onClicked: page.controller.ChooseColor(modelData)

                    contentItem: Avatar { size: colours.cell - 2 * circle.padding; image: page.controller.tileOf(circle.modelData) }
                    background: Rectangle {
                        objectName: "SelectedCircle"
                        visible: circle.checked
                        radius: circle.radius
                        color: Theme.clear
                        border.color: Theme.accent
                        border.width: 4
                    }
                }
            }
        }
        ErrorText { objectName: "PanelNoColour"; text: qsTrId("CategoryColourMissing"); horizontalAlignment: Text.AlignHCenter }
    }
    footer: BusyButton {
        text: page.controller.editing ? qsTrId("Save") : qsTrId("CategoryCreate")
        onClicked: page.controller.AddCategory()
    }

    CategoryFailurePopup {}
}
