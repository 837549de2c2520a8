import QtQuick
import velkcup.kit

// Says that changes were not saved, and whether the connection was lost ("lost") or the back end refused them.
ConfirmPopup {
    property string cause

    glyph: cause === "lost" ? "cloud_off" : "error_outline"
    tone: Tone.Danger
    title: cause === "lost" ? qsTrId("FailureLost") : qsTrId("WizardSaveRefused")
    text: cause === "lost" ? qsTrId("WizardSaveFailedAdvice") : qsTrId("WizardSaveRefusedAdvice")
    confirmText: qsTrId("Retry")
}
