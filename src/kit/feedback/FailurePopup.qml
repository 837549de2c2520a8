import QtQuick
import velkcup.kit

// Tells what failed; `cause`, set with the failure, says whether the connection was lost ("lost") or the
// back end answered and refused ("refused"). A popup whose advice depends on it gives `lostText` and
// `refusedText` (the latter also serves a failure with no cause); one that sets `text` gives one for all.
MessagePopup {
    property string cause
    property string lostText: qsTrId("NoConnectionAdvice")
    property string refusedText

    glyph: cause === "lost" ? "cloud_off" : "error_outline"
    tone: Tone.Danger
    title: cause === "lost" ? qsTrId("FailureLost") : cause === "refused" ? qsTrId("FailureRefused") : qsTrId("SomethingWentWrong")
    text: cause === "lost" ? lostText : refusedText
}
