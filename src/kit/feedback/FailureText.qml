import QtQuick
import velkcup.kit

// An ErrorText that says why something failed, as a FailurePopup does: `cause` ("lost", "refused", or none
// for a plain fault) picks `lostText`, `refusedText` or `plainText`.
ErrorText {
    property string cause
    property string lostText
    property string refusedText
    property string plainText

    text: cause === "lost" ? lostText : cause === "refused" ? refusedText : plainText
}
