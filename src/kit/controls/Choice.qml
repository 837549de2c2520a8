pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A drop-down list, whose options open in a sheet at the foot of the scene.
InputFrame {
    id: choice

    property var options: []
    property int index: 0
    readonly property string text: options[index] ?? ""
    // The first option only asks for a choice, and is drawn as a placeholder.
    property bool firstIsPrompt: false
    property string placeholder
    property color textColor: Surface.text

    // The user chose another option; a selection by code never emits it.
    signal chosen(int index)

    function choose(option) {
        if (option === index)
            return;
        index = option;
        chosen(option);
    }

    function open() {
        let scene = parent;
        while (!(scene instanceof Scene))
            scene = scene.parent;
        sheet.createObject(scene);
    }

    box: Tappable {
        id: opener
        anchors.fill: parent
        focus: true
        leftPadding: Theme.large
        rightPadding: Theme.small
        text: choice.text || choice.placeholder
        Accessible.role: Accessible.ComboBox
        onClicked: if (choice.options.length > 0) choice.open()

        contentItem: RowLayout {
            spacing: 0

            Label {
                text: opener.text
                font.pixelSize: 16
                lines: 1
                color: choice.text === "" || (choice.firstIsPrompt && choice.index === 0) ? Surface.muted : choice.textColor
            }
            Icon { glyph: "expand_more"; color: Surface.muted }
        }
    }

    Component {
        id: sheet

        OptionSheet {
            title: choice.label
            options: choice.options
            current: choice.index
            onPicked: option => choice.choose(option)
            onClosed: opener.forceActiveFocus()
        }
    }
}
