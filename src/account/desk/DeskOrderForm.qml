pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import velkcup.account
import velkcup.kit

// The medal order, and the address to which an engraved medal is sent.
Page {
    id: form

    required property VelkUIGorvaneCheckInscription controller

    component AddressField: Field {
        id: field

        Layout.alignment: Qt.AlignTop
        onEdited: form.controller.OnDatachange()

        ErrorText { objectName: field.objectName + "Error"; text: qsTrId("DeskAddressError") }
    }

    title: qsTrId("DeskOrder")
    leading: BackButton { objectName: "CloseOrder"; onClicked: form.controller.hideBlocs() }

    content: ScrollColumn {
        spacing: Theme.medium

        Tabs {
            Tab { objectName: "NotGrave"; text: qsTrId("DeskPlain"); checked: !form.controller.engraved; onClicked: form.controller.OnClickNotGrave() }
            Tab { objectName: "Grave"; text: qsTrId("DeskEngraved"); checked: form.controller.engraved; onClicked: form.controller.OnClickGrave() }
        }
        Tabs {
            Tab { objectName: "NotPaid"; text: qsTrId("DeskUnpaid"); checked: !form.controller.paid; onClicked: form.controller.OnClickNotPaid() }
            Tab { objectName: "Paid"; text: qsTrId("DeskPaid"); checked: form.controller.paid; onClicked: form.controller.OnClickPaid() }
        }
        SectionTitle { text: qsTrId("DeskAddress") }
        GridLayout {
            columns: 2
            columnSpacing: Theme.medium
            rowSpacing: Theme.medium

            AddressField { objectName: "RAdresseNum"; Layout.fillWidth: false; label: qsTrId("DeskStreetNumber") }
            AddressField { objectName: "RAdresseStreet"; label: qsTrId("DeskStreet") }
            AddressField { objectName: "RAdressePostalCode"; Layout.fillWidth: false; label: qsTrId("DeskPostcode") }
            AddressField { objectName: "RAdressCity"; label: qsTrId("DeskCity") }
            AddressField { objectName: "RAdressCountry"; Layout.columnSpan: 2; label: qsTrId("DeskCountry") }
        }
        Field { objectName: "RComments"; label: qsTrId("DeskComment"); onEdited: form.controller.OnDatachange() }
    }
    footer: RowLayout {
        spacing: Theme.medium

        Button { objectName: "ButtonAnnuleCommande"; kind: Button.Secondary; text: qsTrId("DeskNoOrder"); onClicked: form.controller.ButtonAnnuleCommande() }
        Button { objectName: "ButtonConfirm"; text: qsTrId("DeskPlaceOrder"); onClicked: form.controller.ButtonConfirm() }
    }
}
