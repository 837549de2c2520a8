import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A line of a quote, whose two labels the controller finds by name.
RowLayout {
    id: row

    property alias text: label.text
    property alias labelName: label.objectName
    property alias amountName: amount.objectName
    property alias amountColor: amount.color
    property bool total: false

    spacing: Theme.medium

    Label { id: label; role: row.total ? Label.Heading : Label.Body }
    Label { id: amount; Layout.fillWidth: false; role: row.total ? Label.Heading : Label.Strong }
}
