import QtQuick
import velkcup.kit

// Several lines of text; it grows with them. A controller reaches it as a field.
InputFrame {
    id: field

    property alias text: input.text
    readonly property string shownText: text
    property string placeholder
    property int minimumLines: 3

    signal edited(string text)
    signal editingEnded

    function startEditing() {
        input.forceActiveFocus();
    }

    active: input.activeFocus
    boxHeight: Math.max(input.implicitHeight, minimumLines * 20 + 2 * Theme.large)
    onActiveChanged: if (!active) editingEnded()

    box: TextEdit {
        id: input
        anchors.fill: parent
        padding: Theme.large
        focus: true
        activeFocusOnTab: true
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        color: Surface.text
        selectionColor: Theme.accent
        selectedTextColor: Theme.accentInk
        font.family: Theme.sans
        font.pixelSize: 16
        Accessible.role: Accessible.EditableText
        Accessible.name: field.label || field.placeholder
        // A fill by code empties the undo history; typing never does.
        onTextChanged: if (activeFocus && (canUndo || canRedo)) field.edited(text)
        Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)

        Label {
            anchors.fill: parent
            anchors.margins: Theme.large
            visible: input.length === 0
            text: field.placeholder
            font.pixelSize: 16
            color: Surface.muted
            opacity: 0.8
        }
    }
}
