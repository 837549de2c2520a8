import QtQuick
import velkcup.kit

Field {
    id: field

    // The cross was tapped; the text is empty by then and `edited` has been emitted.
    signal cleared

    glyph: "search"
    placeholder: qsTrId("Search")
    boxHeight: Theme.tapTarget
    trailing: IconButton {
        objectName: "ClearSearch"
        visible: field.text !== ""
        text: qsTrId("Clear")
        glyph: "close"
        glyphSize: 20
        color: Surface.muted
        onClicked: {
            field.text = "";
            field.edited("");
            field.cleared();
        }
    }
}
