import QtQuick
import QtQuick.Layouts
import velkcup.kit

// Under an EmptyState that says what could not be read: reads it again.
Button {
    objectName: "ReadAgain"
    Layout.alignment: Qt.AlignHCenter
    Layout.topMargin: Theme.small
    compact: true
    kind: Button.Secondary
    glyph: "refresh"
    text: qsTrId("Retry")
}
