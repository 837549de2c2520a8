pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.kit

// The open list of a Choice. It destroys itself when it closes.
Dimmer {
    id: sheet

    property string title
    property var options: []
    property int current

    signal picked(int option)
    signal closed

    function close() {
        visible = false;
        closed();
        destroy();
    }

    objectName: "OptionSheet"
    z: 100
    Surface.dark: false
    onClicked: close()
    Keys.onEscapePressed: close()
    Component.onCompleted: forceActiveFocus()

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height + radius
        width: Math.min(parent.width, Theme.readableWidth)
        height: column.height + 2 * Theme.medium + radius
        radius: Theme.largeRadius
        color: Surface.card

        ColumnLayout {
            id: column
            y: Theme.medium
            width: parent.width
            spacing: 0

            Label {
                Layout.margins: Theme.medium
                Layout.leftMargin: Theme.margin
                visible: text !== ""
                text: sheet.title
                role: Label.Overline
            }
            RowList {
                id: list
                Layout.fillHeight: false
                Layout.preferredHeight: Math.min(count * Theme.controlHeight, sheet.height * 0.6)
                topMargin: 0
                bottomMargin: 0
                sideMargin: Theme.small
                spacing: 0
                model: sheet.options
                onHeightChanged: positionViewAtIndex(sheet.current, ListView.Center)

                delegate: Tappable {
                    id: option

                    required property int index
                    required property string modelData

                    objectName: "Option" + index
                    width: list.rowWidth
                    height: Theme.controlHeight
                    horizontalPadding: Theme.medium
                    text: modelData
                    onClicked: {
                        sheet.close();
                        sheet.picked(index);
                    }

                    contentItem: RowLayout {
                        Label {
                            text: option.text
                            role: option.index === sheet.current ? Label.Strong : Label.Body
                            lines: 2
                        }
                        Icon { visible: option.index === sheet.current; glyph: "check"; color: Surface.highlight }
                    }
                }
            }
        }
    }
}
