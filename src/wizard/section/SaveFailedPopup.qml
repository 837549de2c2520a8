import QtQuick
import velkcup.kit

// Says that changes were not saved, and whether the connection was lost ("lost") or the back end refused them
// ("refused"); without a cause, nothing was sent.
ConfirmPopup {
    property string cause

    glyph: cause === "lost" ? "cloud_off" : "error_outline"
    tone: Tone.Danger
    title: cause === "lost" ? qsTrId("FailureLost") : cause === "refused" ? qsTrId("WizardSaveRefused") : qsTrId("SomethingWentWrong")
    text: cause === "lost" ? qsTrId("WizardSaveFailedAdvice") : cause === "refused" ? qsTrId("WizardSaveRefusedAdvice") : qsTrId("WizardSaveNotDone")
    confirmText: qsTrId("Retry")
}
