import QtQuick
import velkcup.kit

Field {
    kind: Field.Name
    glyph: "confirmation_number"
    placeholder: active ? "" : qsTrId("EnterYourCode...")
}
