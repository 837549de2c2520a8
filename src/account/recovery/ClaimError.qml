import QtQuick
import velkcup.kit

// Why a claim did not go through, over the buttons that send it again or give up.
FailureText {
    objectName: "NotClaimed"
    lostText: qsTrId("RecoverNotClaimedLost")
    refusedText: qsTrId("RecoverNotClaimedRefused")
}
