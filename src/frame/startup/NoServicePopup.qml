import QtQuick
import velkcup.frame
import velkcup.kit

// Said by the start page when the service cannot be reached.
FailurePopup {
    id: popup

    required property VelkUIDemarrage controller

    title: qsTrId("ServiceUnavailable")
    text: qsTrId("ServiceUnavailableAdvice")
    onClosed: popup.controller.hideNoBddAccess()
}
