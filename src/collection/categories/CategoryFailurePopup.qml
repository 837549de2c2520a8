import QtQuick
import velkcup.kit

FailurePopup {
    objectName: "CategoryFailure"
    text: qsTrId("CategoryNotSaved")
    onClosed: visible = false
}
