import QtQuick
import velkcup.kit

MessagePopup {
    glyph: "check"
    tone: Tone.Success
}
