import QtQuick
import velkcup.kit

// Its eye reveals or hides the characters.
Field {
    id: field

    property bool revealed: false

    kind: Field.Password
    concealed: !revealed
    glyph: "lock_outline"
    trailing: IconButton {
        objectName: "Eye"
        text: qsTrId("ShowPassword")
        glyph: field.revealed ? "visibility_off" : "visibility"
        glyphSize: 20
        color: Surface.muted
        onClicked: field.revealed = !field.revealed
    }
}
