import QtQuick
import QtQuick.Layouts
import velkcup.kit
import velkcup.medals
import velkcup.wizard

WizardPage {
    id: page

    required property VelkUITrialCreateAttributionMedals controller

    title: qsTrId("HubAttribution")
    privateFlow: controller.privateFlow
    menuName: "ImageMenuTrialCreateAttributionMedals"
    privateBackName: "ImageBackTrialCreateAttributionMedals"
    onBackClicked: controller.onClickBackPanel()

    content: [
        Choice {
            readonly property string tag: "NotSaved"

            objectName: "ChildrenDropdown"
            Layout.leftMargin: list.leftMargin
            Layout.rightMargin: list.leftMargin
            Layout.topMargin: Theme.medium
            Layout.bottomMargin: Theme.tiny
            visible: false
            label: qsTrId("RegistrationTrial")
            onChosen: index => page.controller.OnChildSelect(index)
        },
        RangeList { id: list; ranges: page.controller.ranges }
    ]
    footer: [
        SwitchFaces {
            objectName: "EditResult"
            nameWhenOn: "EditResultOn"
            nameWhenOff: "EditResultOff"
            text: qsTrId("RangesEditableResults")
            onClicked: page.controller.ToggleEditResult(!checked)
        },
        BusyButton { onClicked: page.controller.OnClickOK() }
    ]

    RangePopups { ranges: page.controller.ranges }
}
