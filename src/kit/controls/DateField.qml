import QtQuick
import velkcup.kit

// Raw text "ddMMyyyy", shown "dd/MM/yyyy".
Field {
    kind: Field.Digits
    glyph: "event"
    placeholder: qsTrId("DatePattern")
    filter: DigitPattern { pattern: "##/##/####" }
}
