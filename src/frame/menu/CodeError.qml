import QtQuick
import velkcup.kit

// The mark under an event's code: the code is wrong only when the search answered; `cause` ("lost" or
// "refused") says that it could not be checked.
ErrorText {
    property string cause

    text: cause === "lost" ? qsTrId("EventCodeLost") : cause === "refused" ? qsTrId("EventCodeRefused") : qsTrId("EventCodeError")
}
