import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.kit

ProfileEditor {
    component Line: Field {
        id: line

        Layout.alignment: Qt.AlignTop

        ErrorText { objectName: line.objectName + "Error"; text: qsTrId("DeskAddressError") }
    }

    title: qsTrId("ProfileAddress")
    content: ProfileFields {
        RowLayout {
            spacing: Theme.small

            Line { objectName: "RAdresseNum"; Layout.maximumWidth: 100; label: qsTrId("DeskStreetNumber") }
            Line { objectName: "RAdresseStreet"; label: qsTrId("DeskStreet") }
        }
        RowLayout {
            spacing: Theme.small

            Line { objectName: "RAdressePostalCode"; Layout.maximumWidth: 100; label: qsTrId("DeskPostcode") }
            Line { objectName: "RAdressCity"; label: qsTrId("DeskCity") }
        }
        Line { objectName: "RAdressCountry"; label: qsTrId("DeskCountry") }
    }
}
