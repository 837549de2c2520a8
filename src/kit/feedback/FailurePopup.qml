import QtQuick
import velkcup.kit

// Tells what failed; `cause`, set with the failure, says whether the connection was lost ("lost") or the
// back end answered and refused ("refused").
MessagePopup {
    property string cause

    glyph: cause === "lost" ? "cloud_off" : "error_outline"
    tone: Tone.Danger
    title: cause === "lost" ? qsTrId("FailureLost") : cause === "refused" ? qsTrId("FailureRefused") : qsTrId("SomethingWentWrong")
}
