import QtQuick
import velkcup.kit

// Raw text "HHmm", shown "HH:mm".
Field {
    kind: Field.Digits
    glyph: "schedule"
    placeholder: qsTrId("ClockPattern")
    filter: DigitPattern { pattern: "##:##" }
}
