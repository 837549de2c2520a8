import QtQuick
import velkcup.kit

// The mark under an event's code: the code is wrong only when the search answered.
FailureText {
    lostText: qsTrId("EventCodeLost")
    refusedText: qsTrId("EventCodeRefused")
    plainText: qsTrId("EventCodeError")
}
