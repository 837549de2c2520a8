import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.wizard

SectionPage {
    id: page

    required property VelkUITrialCreateDistributionMethod controller

    section: controller
    title: qsTrId("HubMethod")

    form: [
        Card {
            SwitchFaces {
                objectName: "Automatic"
                nameWhenOn: "SwitchOn"
                nameWhenOff: "SwitchOff"
                text: qsTrId("MethodAutomatic")
                detail: qsTrId("MethodAutomaticDetail")
                onTappedOn: page.controller.ToggleAutomaticDistribution(false)
                onTappedOff: page.controller.ToggleAutomaticDistribution(true)
            }
        },
        ColumnLayout {
            objectName: "SettingsPanel"
            spacing: Theme.large

            DateTimeRow { prefix: "Distribution"; retype: false; label: qsTrId("MethodDate") }
            Field { objectName: "ResultText"; label: qsTrId("MethodResult"); placeholder: qsTrId("MethodResultHint") }
        }
    ]
}
