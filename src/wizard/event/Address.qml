import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.wizard

SectionPage {
    id: page

    required property VelkUITrailCreateAdresse controller

    section: controller
    title: qsTrId("HubAddress")
    menuName: "ImageMenuPublic"
    privateBackName: "ImageMenuPrive"

    form: [
        GridLayout {
            columns: 2
            columnSpacing: Theme.medium
            rowSpacing: Theme.large

            Field { objectName: "num"; Layout.fillWidth: false; label: qsTrId("DeskStreetNumber") }
            Field { objectName: "street"; label: qsTrId("DeskStreet") }
            Field { objectName: "cp"; Layout.fillWidth: false; label: qsTrId("DeskPostcode") }
            Field { objectName: "city"; label: qsTrId("DeskCity") }
            Field { objectName: "country"; Layout.columnSpan: 2; label: qsTrId("DeskCountry") }
        },
        SectionTitle { visible: !page.privateFlow; text: qsTrId("AddressCoordinates") },
        RowLayout {
            objectName: "PanelGps"
            visible: !page.privateFlow
            spacing: Theme.medium

            Field { objectName: "latitude"; kind: Field.Decimal; label: qsTrId("AddressLatitude"); placeholder: "47.2184" }
            Field { objectName: "longitude"; kind: Field.Decimal; label: qsTrId("AddressLongitude"); placeholder: "-1.5536" }
        }
    ]
}
