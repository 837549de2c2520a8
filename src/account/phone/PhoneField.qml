import QtQuick
import QtQuick.Layouts
import velkcup.kit

// The dialling code, beside the one Field given as a child. See PhoneRow.
RowLayout {
    spacing: Theme.small

    Choice {
        objectName: "PhoneCodeDropDown"
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: false
        Layout.preferredWidth: 124
        label: qsTrId("PhoneDiallingCode")
    }
}
