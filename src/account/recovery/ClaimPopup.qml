import QtQuick
import velkcup.kit

// The objects of a ResultClaim.
ConfirmPopup {
    objectName: "RetrieveTrophyPopup"
    glyph: "military_tech"
    title: qsTrId("RecoverClaimTitle")
    textName: "TxtChoisir"
    confirmText: qsTrId("RecoverItsMe")

    ClaimError {}
}
