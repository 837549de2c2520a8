import QtQuick
import QtQuick.Layouts
import velkcup.kit

// A line with, when there is one, a quieter line beneath.
ColumnLayout {
    property alias title: title.text
    property alias detail: detail.text
    property alias titleName: title.objectName
    property alias detailName: detail.objectName
    property alias titleRole: title.role
    property alias lines: title.lines

    Layout.fillWidth: true
    spacing: 2

    Label { id: title; role: Label.Strong }
    Label { id: detail; visible: text !== ""; role: Label.Caption; lines: title.lines }
}
