import QtQuick
import QtQuick.Layouts
import velkcup.kit

// One line of text. Children (ErrorText) go under the box.
InputFrame {
    id: field

    enum Kind { Text, Name, Email, Password, Digits, Decimal, Phone, Url }

    property int kind: Field.Text
    // The raw text; `shownText` is what the filter makes of it.
    property string text
    readonly property string shownText: filter ? filter.shown(text) : text
    property InputFilter filter
    property string placeholder
    property string glyph
    property bool concealed: kind === Field.Password
    property color textColor: readOnly ? Surface.muted : Surface.text
    property color placeholderColor: Surface.muted
    property alias maximumLength: input.maximumLength
    property alias readOnly: input.readOnly
    property alias alignment: input.horizontalAlignment
    property alias font: input.font
    // Items at the end of the box.
    property alias trailing: trailing.data

    // The user changed the text; a fill by code never emits it.
    signal edited(string text)
    signal editingStarted
    signal editingEnded
    // Return was pressed.
    signal accepted

    function startEditing() {
        input.forceActiveFocus();
    }

    function takeEdit() {
        const fromEnd = input.length - input.cursorPosition;
        const before = text;
        text = filter ? filter.rawAfterEdit(text, input.text) : input.text;
        if (input.text !== shownText)
            input.text = shownText;
        if (filter)
            input.cursorPosition = Math.max(0, input.length - fromEnd);
        if (text !== before)
            edited(text);
    }

    active: input.activeFocus
    onActiveChanged: active ? editingStarted() : editingEnded()
    onShownTextChanged: {
        if (input.text === shownText)
            return;
        input.text = shownText;
        if (!active)
            input.cursorPosition = 0;
    }

    box: RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.large
        anchors.rightMargin: trailing.visibleChildren.length > 0 ? Theme.tiny : Theme.large
        spacing: Theme.small

        // Most fields have neither a glyph nor a placeholder, and a scene holds many fields that it seldom
        // shows, in popups: made only where they show, these open it sooner.
        // qmllint disable unqualified
        Loader {
            active: field.glyph !== ""
            visible: active
            sourceComponent: Icon { glyph: field.glyph; size: 20; color: Surface.muted }
        }
        TextInput {
            id: input
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true
            clip: contentWidth > width
            activeFocusOnTab: !readOnly
            verticalAlignment: TextInput.AlignVCenter
            color: field.textColor
            selectionColor: Theme.accent
            selectedTextColor: Theme.accentInk
            font.family: Theme.sans
            font.pixelSize: 16
            echoMode: field.concealed ? TextInput.Password : TextInput.Normal
            passwordCharacter: "•"
            inputMethodHints: [Qt.ImhNone, Qt.ImhNoPredictiveText, Qt.ImhEmailCharactersOnly, Qt.ImhSensitiveData,
                               Qt.ImhDigitsOnly, Qt.ImhFormattedNumbersOnly, Qt.ImhDialableCharactersOnly,
                               Qt.ImhUrlCharactersOnly][field.kind]
            validator: field.kind === Field.Digits && !field.filter ? digits : null
            Accessible.role: Accessible.EditableText
            Accessible.name: field.label || field.placeholder
            onTextEdited: field.takeEdit()
            onAccepted: field.accepted()

            RegularExpressionValidator { id: digits; regularExpression: /[0-9]*/ }
            Loader {
                anchors.fill: parent
                active: field.placeholder !== ""
                visible: input.text === "" && input.preeditText === ""
                sourceComponent: Label {
                    text: field.placeholder
                    // Follows the box's size, so that a longer hint can be set smaller.
                    font.pixelSize: input.font.pixelSize
                    color: field.placeholderColor
                    opacity: 0.8
                    lines: 1
                    // A pattern such as "dd/mm/yyyy" in a narrow field shrinks rather than lose its end.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 13
                    horizontalAlignment: input.horizontalAlignment
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
            }
            // qmllint enable unqualified
        }
        Row { id: trailing; Layout.preferredWidth: visibleChildren.length > 0 ? implicitWidth : 0 }
    }
}
