import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.ordering

Page {
    id: page

    required property VelkUITrialCreateOffresAdresse controller

    component CheckedField: Field {
        property alias errorName: error.objectName
        property alias errorText: error.text

        Layout.alignment: Qt.AlignTop

        ErrorText { id: error; text: qsTrId("BillingTooShort") }
    }

    title: qsTrId("BillingTitle")
    leading: BackButton { onClicked: page.controller.OnBack() }

    content: ScrollColumn {
        GridLayout {
            columns: 2
            columnSpacing: Theme.medium
            rowSpacing: Theme.medium

            CheckedField {
                objectName: "businessname"
                Layout.columnSpan: 2
                label: qsTrId("BillingName")
                errorName: "incorrectName"
                onEdited: text => page.controller.onNameChange(text)
            }
            CheckedField {
                objectName: "num"
                Layout.fillWidth: false
                label: qsTrId("DeskStreetNumber")
                errorName: "incorrectNum"
                errorText: qsTrId("BillingRequired")
            }
            CheckedField { objectName: "street1"; label: qsTrId("DeskStreet"); errorName: "incorrectStreet1" }
            Field { objectName: "street2"; Layout.columnSpan: 2; label: qsTrId("BillingSecondLine") }
            CheckedField { objectName: "zipcode"; Layout.fillWidth: false; label: qsTrId("DeskPostcode"); errorName: "incorrectCP" }
            CheckedField { objectName: "city"; label: qsTrId("DeskCity"); errorName: "incorrectCity" }
            CheckedField { objectName: "country"; Layout.columnSpan: 2; label: qsTrId("DeskCountry"); errorName: "IncorrectCountry" }
            Field { objectName: "tva"; Layout.columnSpan: 2; label: qsTrId("BillingVat") }
        }
    }
    footer: Button { objectName: "Continue"; text: qsTrId("OrderContinue"); onClicked: page.controller.onValidCommand() }
}
